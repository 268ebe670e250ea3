#!/usr/bin/python3
"""Measures the page: its weight, the time from a click to the item shown,
and the sweep of every seed of every menu letter in the browser against the
same sweep in the native build and under Node; and Lighthouse's scores of the
site folder, served with compression as a static host serves it.

  bench/page.py [BUILD]     (default: build, with the page and the tests built)

Runs headless Chromium as the page's test does (packages chromium,
chromium-driver, python3-selenium); run it with /usr/bin/python3. Lighthouse
comes from the npm registry (`npm ci` at the top of the sources) and runs
Debian's Chromium.
"""
import functools
import gzip
import http.server
import io
import json
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import threading
import time

root = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(root / "tests" / "web"))
from browser import browser_options, find_tool  # noqa: E402
from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402

build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else root / "build")
page = build / "web" / "magic-item.html"
site = build / "web" / "site"
lighthouse_command = root / "node_modules" / ".bin" / "lighthouse"
record = root / "tests" / "seed_record" / "seed_record.txt"
record_writer = build / "tests" / "magic_item_write_seed_record"
sweep_script = (root / "tests" / "web" / "record_sweep.js").read_text()
CLICKS = 100


def fastest(runs, command):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run(command, stdout=subprocess.DEVNULL, check=True)
        times.append(time.perf_counter() - start)
    return min(times)


def weight():
    text = page.read_bytes()
    html = text.decode()
    module = html.split('id="magic-item-binary">', 1)[1].split("</script>", 1)[0]
    print(f"page              {len(text) / 1024:.1f} KiB ({len(gzip.compress(text, 9)) / 1024:.1f} KiB gzipped), "
          f"of which the module {len(module) / 1024:.1f} KiB as base64")


def in_browser():
    with tempfile.TemporaryDirectory() as profile:
        driver = webdriver.Chrome(service=Service(find_tool("MAGIC_ITEM_CHROMEDRIVER", ["chromedriver"])),
                                  options=browser_options(profile))
        try:
            start = time.perf_counter()
            driver.get(page.resolve().as_uri())
            while not driver.execute_script("return document.body.dataset.ready"):
                time.sleep(0.005)
            print(f"open to ready     {(time.perf_counter() - start) * 1000:.0f} ms (file read, module compiled, page built)")
            click_to_item(driver)
            sweep_in_browser(driver)
        finally:
            driver.quit()


def click_to_item(driver):
    # Each click: to the item in the page (the click's own work) and to the
    # next frame that shows it; the first click of a category also counts
    # its odds before its chance shows.
    driver.set_script_timeout(600)
    times = driver.execute_async_script("""
        const [clicks, done] = arguments;
        const seed = document.getElementById('seed');
        const frame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
        const chanceShown = () => new Promise((resolve) => {
          const wait = () => document.getElementById('chance').textContent.startsWith('Chance') ? resolve() : setTimeout(wait, 0);
          wait();
        });
        (async () => {
          const first = performance.now();
          seed.value = '1';
          document.querySelector('button[data-letter="s"]').click();
          await chanceShown();
          const firstWithOdds = performance.now() - first;
          const inPage = [], shown = [];
          for (let i = 0; i < clicks; i++) {
            seed.value = String(i);
            const start = performance.now();
            document.querySelector('button[data-letter="s"]').click();
            inPage.push(performance.now() - start);
            await frame();
            shown.push(performance.now() - start);
            await chanceShown();
          }
          done({ firstWithOdds, inPage, shown });
        })();""", CLICKS)
    print(f"click to item     {statistics.median(times['inPage']):.2f} ms in the page, "
          f"{statistics.median(times['shown']):.2f} ms to the frame that shows it (median of {CLICKS}, weapons)")
    print(f"first weapon      {times['firstWithOdds']:.0f} ms to its chance, with the odds of all 65,536 seeds")


def sweep_in_browser(driver):
    result = driver.execute_async_script(sweep_script + """
        const [recordText, done] = arguments;
        MagicItemLibrary.open(document.getElementById('magic-item-binary').textContent).then((library) => {
          const blocks = recordBlocks(recordText);
          const start = performance.now();
          const hashes = sweepRecordBlocks(library, blocks);
          const seconds = (performance.now() - start) / 1000;
          done({ seconds, matching: hashes.filter((hash, at) => hash === blocks[at].hash).length, blocks: blocks.length });
        });""", record.read_text())
    print(f"sweep, browser    {result['seconds']:.3f} s for 1,310,720 turns hashed "
          f"({result['matching']} of {result['blocks']} blocks as recorded)")
    return result["seconds"]


def sweep_native():
    if record_writer.exists():
        print(f"sweep, native     {fastest(5, [str(record_writer)]):.3f} s (the seed record's writer, fastest of 5)")
    node = find_tool("MAGIC_ITEM_NODE", ["node", "nodejs"])
    seconds = fastest(3, [node, str(root / "tests" / "web" / "seed_record_test.mjs"), str(page), str(record)])
    print(f"sweep, Node       {seconds:.3f} s (the page's module test, start-up included, fastest of 3)")


class CompressingHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the folder as a static host does: gzipped where the browser takes it."""

    def send_head(self):
        path = pathlib.Path(self.translate_path(self.path))
        if path.is_dir():
            path = path / "index.html"
        if "gzip" not in self.headers.get("Accept-Encoding", "") or not path.is_file():
            return super().send_head()
        body = gzip.compress(path.read_bytes())
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(str(path)))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        return io.BytesIO(body)

    def log_message(self, *arguments):
        pass


def lighthouse():
    if not lighthouse_command.exists():
        print("lighthouse        not run: `npm ci --ignore-scripts` at the top of the sources installs it")
        return
    handler = functools.partial(CompressingHandler, directory=str(site))
    flags = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync"] + (["--no-sandbox"] if os.geteuid() == 0 else [])
    with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server, \
            tempfile.TemporaryDirectory() as reports:
        threading.Thread(target=server.serve_forever, daemon=True).start()
        url = f"http://127.0.0.1:{server.server_address[1]}/"
        try:
            for profile, preset in [("mobile", []), ("desktop", ["--preset=desktop"])]:
                report = pathlib.Path(reports) / f"{profile}.json"
                subprocess.run([str(lighthouse_command), url, "--quiet", "--output=json", f"--output-path={report}",
                                f"--chrome-flags={' '.join(flags)}", *preset,
                                "--only-categories=performance,accessibility,best-practices,seo"],
                               env={**os.environ, "CHROME_PATH": find_tool("MAGIC_ITEM_CHROMIUM", ["chromium"])},
                               check=True)
                print_lighthouse(profile, json.loads(report.read_text()))
        finally:
            server.shutdown()


def print_lighthouse(profile, report):
    scores = ", ".join(f"{category['title'].lower()} {round(category['score'] * 100)}"
                       for category in report["categories"].values())
    print(f"lighthouse, {profile:7} {scores}")
    metrics = ["first-contentful-paint", "largest-contentful-paint", "total-blocking-time", "cumulative-layout-shift"]
    print("                  " + ", ".join(f"{report['audits'][name]['title'].lower()} "
                                         f"{report['audits'][name]['displayValue']}" for name in metrics))
    flagged = [audit["id"] for audit in report["audits"].values()
               if audit.get("score") is not None and audit["score"] < 1
               and audit.get("scoreDisplayMode") in ("binary", "metricSavings")]
    print(f"                  flagged: {', '.join(flagged) or 'nothing'}")


weight()
in_browser()
sweep_native()
lighthouse()
