#!/usr/bin/python3
"""The site folder (build/web/site) on a static web host, here Python's
http.server on 127.0.0.1, started and stopped by the test: Chromium finds
nothing that keeps it from being installed, and once the host is gone a
reload still draws every category as the program does. A new build
replaces the stored one only once the host holds all of it, and the open
page says that it is ready.

  site_test.py --page PAGE --program PROGRAM --catalog CATALOG --screenshots DIR

The site folder is the one beside PAGE.
"""
import contextlib
import functools
import hashlib
import json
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
        self.reload()
        letters = [button.get_attribute("data-letter")
                   for button in self.driver.find_elements(By.CSS_SELECTOR, "#category-buttons button")]
        self.assertEqual(len(letters), 19)
        for letter in letters:
            with self.subTest(letter):
                self.draw("$2A", letter)
                self.assertEqual(self.item_text(), browser.shown(self.program.item("$2A", letter)))
        # A link to the site travels: Copy link says nothing of this computer.
        self.by_id("copy-link").click()
        self.assertFalse(self.by_id("link-note").is_displayed())

    def test_only_the_sites_own_scripts_run(self):
        """On a web host the page's script and the service worker's
        registration run, and an inline script put in afterwards does not."""
        with static_host(self.site) as url:
            self.open_site(url)
            self.draw("1", "s")
            self.assert_an_injected_script_is_refused()

    @contextlib.contextmanager
    def served_copy(self):
        """A copy of the site, served; yields its folder, a new build of it
        beside it, and its address."""
        with tempfile.TemporaryDirectory() as folder:
            served = pathlib.Path(folder) / "site"
            shutil.copytree(self.site, served)
            built_again = pathlib.Path(folder) / "built-again"
            build_again(self.site, built_again)
            with static_host(served) as url:
                yield served, built_again, url

    def look_for_update(self):
        """Asks the host for a new build; what became of its worker."""
        return self.driver.execute_async_script("""
            const done = arguments[0];
            navigator.serviceWorker.getRegistration().then((registration) => registration.update())
              .then((registration) => {
                const worker = registration.installing;
                if (!worker) return 'nothing new';
                return new Promise((resolve) => {
                  const settled = () => {
                    if (['activated', 'redundant'].includes(worker.state)) resolve(worker.state);
                  };
                  worker.addEventListener('statechange', settled);
                  settled();
                });
              }).then(done, (failure) => done(String(failure)));""")

    def boxes(self):
        """Where the page's controls stand on the screen."""
        return self.driver.execute_script("""
            return [...document.querySelectorAll('main button, main input')].slice(0, 40).map((node) => {
              const box = node.getBoundingClientRect();
              return [Math.round(box.left), Math.round(box.top)];
            });""")

    def offline_note(self):
        note = self.by_id("offline-note")
        return note.text if note.is_displayed() else ""

    def test_a_host_that_changes_the_page_it_serves_is_told_once(self):
        """A host that rewrites the page (here with a comment of its own)
        never matches the worker's digests: the site says once that it is
        not kept offline, and why."""
        with tempfile.TemporaryDirectory() as folder:
            served = pathlib.Path(folder) / "site"
            shutil.copytree(self.site, served)
            page = served / "index.html"
            page.write_text(page.read_text().replace("</body>", "<!-- served by a host that adds this -->\n</body>"))
            with static_host(served) as url:
                self.driver.get(url)
                self.wait_until_ready()
                WebDriverWait(self.driver, 20).until(lambda d: self.offline_note())
                self.assertEqual(self.offline_note(), "This site could not be kept for use offline: the host changes "
                                 "the files it serves (as some hosts rewrite pages), so they are not the files of "
                                 "this version. It works while the host can be reached. Close")
                self.assertEqual(len(self.driver.find_elements(By.ID, "offline-note")), 1)
                self.assertEqual(self.stores(), [])
                self.draw("$2A", "a")
                self.screenshot("site-not-kept-360")
                self.by_id("offline-note").find_element(By.TAG_NAME, "button").click()
                self.assertEqual(self.offline_note(), "")

    def update_notices(self):
        return self.driver.find_elements(By.ID, "update-ready")

    def wait_for_update_notice(self):
        WebDriverWait(self.driver, 20).until(lambda d: any(notice.is_displayed() for notice in self.update_notices()))
        [notice] = self.update_notices()
        self.assertEqual(notice.text, "A new version of the page is ready. Load the new version")
        return notice

    def test_the_worker_knows_the_digest_of_every_file_it_stores(self):
        worker = (self.site / "service-worker.js").read_text()
        digests = json.loads(re.search(r"^const DIGESTS = (\{.*?\});$", worker, re.MULTILINE | re.DOTALL).group(1))
        stored = {path.name: sha256(path) for path in self.site.iterdir() if path.name != "service-worker.js"}
        self.assertEqual(digests, {"./": stored["index.html"], **stored})

    def test_a_whole_new_build_takes_over_on_the_next_load(self):
        with self.served_copy() as (served, built_again, url):
            self.open_site(url)
            [store] = self.stores()
            self.assertIsNotNone(re.fullmatch(r"magic-item-[0-9a-f]{16}", store))
            # The first visit stores the site: it is no new version.
            self.assertEqual(self.update_notices(), [])
            copy_files(built_again, served, ["index.html", "service-worker.js"])
            # This load shows the stored build and finds the new one, which
            # stores its files and drops the old store; the next load shows it.
            self.emulate(360, 740)
            self.reload()
            self.assertEqual(self.driver.title, "magic-item")
            # The notice stands over the page: nothing that is in use moves.
            self.draw("$2A", "s")
            before = self.boxes()
            self.wait_for_update_notice()
            self.assertEqual(self.boxes(), before)
            for width in [360, 1280]:
                self.emulate(width)
                self.screenshot(f"site-update-ready-{width}")
            # The notice comes as the new worker takes over, before it drops
            # the old store.
            WebDriverWait(self.driver, 20).until(lambda d: self.stores() == ["magic-item-built-again"])
            self.reload()
            self.assertEqual(self.driver.title, "magic-item, built again")
            self.assertEqual(self.update_notices(), [])

    def test_a_half_copied_build_leaves_the_old_one_working(self):
        with self.served_copy() as (served, built_again, url):
            self.open_site(url)
            [store] = self.stores()
            # The new worker is on the host, the new page not yet: each load's
            # look for a new build finds a worker that refuses the old page.
            copy_files(built_again, served, ["service-worker.js"])
            self.reload()
            self.reload()
            self.assertEqual(self.look_for_update(), "redundant")
            self.assertEqual(self.stores(), [store])
            self.assertEqual(self.driver.title, "magic-item")
            self.assertEqual(self.update_notices(), [])
            self.assertFalse(self.by_id("offline-note").is_displayed(), "the old build is kept")
            self.draw("$2A", "a")
            self.assertEqual(self.item_text(), browser.shown(self.program.item("$2A", "a")))
            # Once the copy is whole, the next load finds the new build.
            copy_files(built_again, served, ["index.html"])
            self.reload()
            self.assertEqual(self.driver.title, "magic-item")
            self.wait_for_update_notice().find_element(By.TAG_NAME, "button").click()
            self.wait_until_ready()
            self.assertEqual(self.driver.title, "magic-item, built again")
            self.assertEqual(self.stores(), ["magic-item-built-again"])


def sha256(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()


def build_again(site, folder):
    """What a new build of the site writes into folder: a changed page, and
    a service worker that knows its digest and names its own store."""
    shutil.copytree(site, folder)
    page = folder / "index.html"
    old_digest = sha256(page)
    page.write_text(page.read_text().replace("<title>magic-item</title>", "<title>magic-item, built again</title>"))
    worker = folder / "service-worker.js"
    text = worker.read_text()
    store = re.search(r"magic-item-[0-9a-f]{16}", text).group(0)
    worker.write_text(text.replace(old_digest, sha256(page)).replace(store, "magic-item-built-again"))


def copy_files(source, target, names):
    for name in names:
        shutil.copyfile(source / name, target / name)


if __name__ == "__main__":
    browser.run()
