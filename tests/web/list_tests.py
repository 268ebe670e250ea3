"""Names the browser tests for the build, one line each: the test file's
name without .py, the test as `Class.test_name`, and its marks (timing,
axe), if any. Each test named is run on its own.

  list_tests.py FILE...
"""
import importlib
import pathlib
import sys
import unittest

import browser


def main(files):
    loader = unittest.TestLoader()
    for file in map(pathlib.Path, files):
        sys.path.insert(0, str(file.parent))
        module = importlib.import_module(file.stem)
        for suite in loader.loadTestsFromModule(module):
            for test in suite:
                _, test_class, name = test.id().split(".")
                print(" ".join([file.stem, f"{test_class}.{name}", *browser.marks(test)]))


if __name__ == "__main__":
    main(sys.argv[1:])
