#!/usr/bin/python3
"""The site folder (build/web/site) on a static web host, here Python's
http.server on 127.0.0.1, started and stopped by the test: Chromium finds
nothing that keeps it from being installed, and once the host is gone a
reload still draws every category as the program does. A new build's files
replace the stored ones.

  site_test.py --page PAGE --program PROGRAM --catalog CATALOG --screenshots DIR

The site folder is the one beside PAGE.
"""
import contextlib
import functools
import http.server
import pathlib
import re
import shutil
import tempfile
import threading

import browser
from browser import BrowserTest, QuietHandler
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait


@contextlib.contextmanager
def static_host(folder):
    """The folder served on 127.0.0.1 until the block ends; yields its address."""
    handler = functools.partial(QuietHandler, directory=str(folder))
    with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server:
        threading.Thread(target=server.serve_forever, daemon=True).start()
        try:
            yield f"http://127.0.0.1:{server.server_address[1]}/"
        finally:
            server.shutdown()


class SiteTest(BrowserTest):
    def setUp(self):
        self.site = pathlib.Path(self.page_url.removeprefix("file://")).parent / "site"

    def open_site(self, url):
        self.driver.get(url)
        self.wait_until_ready()
        # The service worker has stored the site and serves the page.
        WebDriverWait(self.driver, 20).until(lambda d: d.execute_script(
            "return navigator.serviceWorker.controller !== null"))

    def stores(self):
        return self.driver.execute_async_script("const done = arguments[0]; caches.keys().then(done);")

    def test_installable_and_drawing_with_the_host_gone(self):
        with static_host(self.site) as url:
            self.open_site(url)
            self.assertEqual(self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {}),
                             {"installabilityErrors": []})
            self.assertEqual(self.driver.execute_cdp_cmd("Page.getAppManifest", {})["errors"], [])
        self.driver.refresh()
        self.wait_until_ready()
        letters = [button.get_attribute("data-letter")
                   for button in self.driver.find_elements(By.CSS_SELECTOR, "#category-buttons button")]
        self.assertEqual(len(letters), 19)
        for letter in letters:
            with self.subTest(letter):
                self.draw("$2A", letter)
                self.assertEqual(self.item_text(), browser.shown(self.program.item("$2A", letter)))

    def test_a_new_build_replaces_the_stored_page(self):
        with tempfile.TemporaryDirectory() as folder:
            copy = pathlib.Path(folder) / "site"
            shutil.copytree(self.site, copy)
            with static_host(copy) as url:
                self.open_site(url)
                [store] = self.stores()
                # What a new build changes: the page, and with it the store's name.
                page = copy / "index.html"
                page.write_text(page.read_text().replace("<title>magic-item</title>",
                                                         "<title>magic-item, built again</title>"))
                worker = copy / "service-worker.js"
                worker.write_text(worker.read_text().replace(store, "magic-item-built-again"))
                # The visit finds the new service worker, which stores the new
                # build's files and drops the old store; the next visit shows them.
                self.driver.refresh()
                WebDriverWait(self.driver, 20).until(lambda d: self.stores() == ["magic-item-built-again"])
                self.driver.refresh()
                self.wait_until_ready()
                self.assertEqual(self.driver.title, "magic-item, built again")
                self.assertIsNotNone(re.fullmatch(r"magic-item-[0-9a-f]{16}", store))


if __name__ == "__main__":
    browser.run()
