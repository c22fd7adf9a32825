#!/usr/bin/env python3
"""Opens the galleries in a real browser, Debian's headless Chromium, driven
through its DevTools protocol over a pipe (no port, no network), and checks
what a reader meets there:

- every picture loads, every link leads to a file that exists and every
  anchor to an element of its page;
- the page does not scroll sideways at 1366 x 768, nor at 400 px;
- <html lang> is the edition's tag and the title names the edition;
- no alt text is a file name;
- the filter box, given a text that stands only in a dialog, shows a picture
  whose texts hold it and hides the figures that do not.

    browser-check.py [--screenshots DIR] PAGE TAG NEEDLE [PAGE TAG NEEDLE ...]
    browser-check.py ... --page PAGE     a page without a filter (the editions
                                          side by side): pictures and links only

A TAG of "-" checks no language, a NEEDLE of "-" no filter. Exit status 1 names each fault, one a line."""
import base64
import json
import os
import shutil
import subprocess
import sys
import tempfile
import urllib.parse

CHROMIUM = shutil.which("chromium") or shutil.which("chromium-browser")


class Browser:
    """One headless Chromium with its own profile, spoken to over fds 3 and 4."""

    def __init__(self, profile):
        to_child_r, self._to_child = os.pipe()
        self._from_child, from_child_w = os.pipe()
        args = [CHROMIUM, "--headless", "--remote-debugging-pipe", f"--user-data-dir={profile}",
                "--no-first-run", "--no-default-browser-check", "--disable-extensions", "--disable-sync",
                "--disable-background-networking", "--disable-component-update", "--disable-default-apps",
                "--disable-gpu", "--hide-scrollbars", "--mute-audio", "--allow-file-access-from-files",
                # Nothing of a gallery comes from the network; nothing may go there.
                "--host-resolver-rules=MAP * ~NOTFOUND", "--proxy-server=127.0.0.1:9",
                "about:blank"]
        # Chromium's sandbox refuses to run as root; a root test run (a
        # container, CI) goes without it.
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")

        def fds():
            commands, replies = os.dup(to_child_r), os.dup(from_child_w)
            os.dup2(commands, 3)
            os.dup2(replies, 4)

        self._process = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL, preexec_fn=fds, pass_fds=(3, 4), close_fds=True)
        os.close(to_child_r)
        os.close(from_child_w)
        self._buffer = b""
        self._next_id = 0
        self._events = []
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        self._session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        self.call("Page.enable", session=True)
        self.call("Runtime.enable", session=True)

    def _read_message(self):
        while b"\0" not in self._buffer:
            chunk = os.read(self._from_child, 1 << 16)
            if not chunk:
                raise RuntimeError("Chromium closed its DevTools pipe")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, session=False, **params):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = self._session
        os.write(self._to_child, json.dumps(message).encode() + b"\0")
        while True:
            reply = self._read_message()
            if reply.get("id") == self._next_id:
                if "error" in reply:
                    raise RuntimeError(f"{method}: {reply['error'].get('message')}")
                return reply.get("result", {})
            self._events.append(reply)

    def wait_for(self, method):
        while True:
            for i, event in enumerate(self._events):
                if event.get("method") == method:
                    del self._events[i]
                    return event
            self._events.append(self._read_message())

    def open(self, url, width, height):
        self.call("Emulation.setDeviceMetricsOverride", session=True, width=width, height=height,
                  deviceScaleFactor=1, mobile=False)
        self._events.clear()
        self.call("Page.navigate", session=True, url=url)
        self.wait_for("Page.loadEventFired")

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", session=True, expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"script failed: {result['exceptionDetails'].get('text')} "
                               f"{result['exceptionDetails'].get('exception', {}).get('description', '')}")
        return result["result"].get("value")

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", session=True, format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def close(self):
        try:
            self.call("Browser.close")
        except (RuntimeError, OSError):
            pass
        try:
            self._process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self._process.kill()
            self._process.wait()
        os.close(self._to_child)
        os.close(self._from_child)


# What the page holds, read in the page: its pictures, links, ids and sizes.
SURVEY = r"""(() => {
  const ids = new Set(Array.from(document.querySelectorAll('[id]'), e => e.id));
  Array.from(document.querySelectorAll('[name]'), e => ids.add(e.getAttribute('name')));
  const images = Array.from(document.images);
  const links = Array.from(document.querySelectorAll('a[href], area[href]'), a => a.getAttribute('href'));
  return {
    lang: document.documentElement.lang,
    title: document.title,
    h1: (document.querySelector('h1') || {}).textContent || '',
    images: images.length,
    broken: images.filter(i => !i.complete || i.naturalWidth === 0).map(i => i.getAttribute('src')),
    alts: images.map(i => [i.getAttribute('src'), i.getAttribute('alt')]),
    areas: Array.from(document.querySelectorAll('area'), a => [a.getAttribute('href'), a.getAttribute('alt')]),
    links: links,
    ids: Array.from(ids),
    scrollWidth: document.documentElement.scrollWidth,
    innerWidth: window.innerWidth,
  };
})()"""

# The filter box given NEEDLE: what it shows.
FILTER = r"""((needle) => {
  const folded = needle.toLowerCase();
  const holds = (element) => (element.textContent + ' ' +
      Array.from(element.querySelectorAll('img[alt]'), i => i.alt).join(' ')).toLowerCase().includes(folded);
  const box = document.getElementById('filter');
  if (!box) return {box: false};
  box.value = needle;
  box.dispatchEvent(new Event('input', {bubbles: true}));
  const figures = Array.from(document.querySelectorAll('figure'));
  const shown = figures.filter(f => f.getClientRects().length > 0);
  // A figure whose list of texts, opened by the filter, holds the text, and whose picture shows.
  const pictured = shown.filter(f => {
    const img = f.querySelector('img');
    if (!img || !Array.from(f.querySelectorAll('details')).some(d => d.open && holds(d))) return false;
    const r = img.getBoundingClientRect();
    return r.width > 0 && r.height > 0 && img.naturalWidth > 0;
  }).map(f => f.id);
  const strays = shown.filter(f => !holds(f)).map(f => f.id);
  box.value = '';
  box.dispatchEvent(new Event('input', {bubbles: true}));
  const all = figures.filter(f => f.getClientRects().length > 0).length;
  return {box: true, figures: figures.length, shown: shown.length, pictured: pictured, strays: strays, restored: all};
})"""


def file_of(url):
    parsed = urllib.parse.urlparse(url)
    return urllib.parse.unquote(parsed.path), urllib.parse.unquote(parsed.fragment)


def check_page(browser, page, tag, needle, shots, faults, ids_of, outward):
    page = os.path.abspath(page)
    name = page
    if not os.path.isfile(page):
        faults.append(f"{name}: missing")
        return
    url = "file://" + urllib.parse.quote(page)
    for width, height in ((1366, 768), (400, 800)):
        browser.open(url, width, height)
        survey = browser.evaluate(SURVEY)
        if survey["scrollWidth"] > survey["innerWidth"]:
            faults.append(f"{name}: scrolls sideways at {width} px ({survey['scrollWidth']} px wide)")
        if shots:
            stem = os.path.basename(os.path.dirname(page)) + "-" + os.path.splitext(os.path.basename(page))[0]
            browser.screenshot(os.path.join(shots, f"{stem}-{width}.png"))
        if width != 1366:
            continue
        ids_of[page] = set(survey["ids"])
        if survey["images"] == 0:
            faults.append(f"{name}: no pictures")
        for src in survey["broken"]:
            faults.append(f"{name}: the picture {src} does not load")
        for src, alt in survey["alts"]:
            base = os.path.basename(src or "")
            if not alt or not alt.strip():
                faults.append(f"{name}: {src} has no alt text")
            elif alt.strip() in (src, base) or alt.strip().lower().endswith(".png"):
                faults.append(f"{name}: the alt text of {src} is a file name")
        for href, alt in survey["areas"]:
            if not alt or not alt.strip():
                faults.append(f"{name}: an area to {href} has no label")
        for href in survey["links"]:
            if href.startswith("#"):
                if urllib.parse.unquote(href[1:]) not in ids_of[page]:
                    faults.append(f"{name}: the link {href} leads nowhere on the page")
                continue
            target = urllib.parse.urljoin(url, href)
            if not target.startswith("file:"):
                faults.append(f"{name}: the link {href} leaves the machine")
                continue
            path, fragment = file_of(target)
            if not os.path.exists(path):
                faults.append(f"{name}: the link {href} leads to a file that is not there")
            elif fragment:
                outward.append((name, href, os.path.abspath(path), fragment))
        if tag != "-":
            if survey["lang"] != tag:
                faults.append(f"{name}: <html lang=\"{survey['lang']}\">, not {tag}")
            if tag not in survey["title"] or tag not in survey["h1"]:
                faults.append(f"{name}: the title or the heading does not name the edition {tag}: "
                              f"{survey['title']!r}")
        if needle:
            found = browser.evaluate(FILTER + "(" + json.dumps(needle) + ")")
            if not found["box"]:
                faults.append(f"{name}: no filter box")
            else:
                if not found["pictured"]:
                    faults.append(f"{name}: the filter box shows no picture whose texts hold {needle}")
                if found["strays"]:
                    faults.append(f"{name}: the filter box for {needle} also shows {found['strays'][:5]}")
                if found["shown"] >= found["figures"]:
                    faults.append(f"{name}: the filter box for {needle} hides nothing")
                if found["restored"] != found["figures"]:
                    faults.append(f"{name}: an empty filter box does not show every figure again")


def main(argv):
    args = argv[1:]
    shots = None
    if args[:1] == ["--screenshots"]:
        shots = args[1]
        os.makedirs(shots, exist_ok=True)
        args = args[2:]
    checks = []
    while args:
        if args[0] == "--page" and len(args) >= 2:
            checks.append((args[1], "-", ""))
            args = args[2:]
        elif len(args) >= 3:
            checks.append((args[0], args[1], "" if args[2] == "-" else args[2]))
            args = args[3:]
        else:
            sys.stderr.write(__doc__)
            return 2
    if not checks:
        sys.stderr.write(__doc__)
        return 2
    if CHROMIUM is None:
        print("browser-check: chromium is not installed (tools/ensure-packages test)")
        return 1
    faults = []
    ids_of = {}
    outward = []
    profile = tempfile.mkdtemp(prefix="qxlang-chromium-")
    browser = None
    try:
        browser = Browser(profile)
        for page, tag, needle in checks:
            check_page(browser, page, tag, needle, shots, faults, ids_of, outward)
        # A link into another page checked here leads to one of its ids.
        for name, href, path, fragment in outward:
            if path in ids_of and fragment not in ids_of[path]:
                faults.append(f"{name}: the link {href} leads nowhere on its page")
    finally:
        if browser is not None:
            browser.close()
        shutil.rmtree(profile, ignore_errors=True)
    for fault in faults:
        print(fault)
    print(f"browser-check: {len(checks)} pages, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
