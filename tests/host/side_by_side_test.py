#!/usr/bin/env python3
"""tools/side-by-side on two small galleries made here: a picture that is the
same file in both is shown once, one that differs once for each edition, one
that only one gallery has is marked missing in the other, and every string
stands in each edition's words; every picture and link of the page leads to a
file that is there."""
import os
import re
import subprocess
import sys
import tempfile

TOOL = sys.argv[1]

PAGE = """<!DOCTYPE html>
<html lang="{lang}"><head><title>g</title></head><body>
<h2 id="dialogs">Dialog templates</h2>
<figure id="dialog-173"><img src="dialog-173.png" alt="Dialog 173"><figcaption>Dialog 173 {caption}<div>keys</div></figcaption></figure>
{extra}
<h2 id="icons">Icons</h2>
<figure id="icon-429"><img src="icon-429-1.png" alt="Icon 429"><figcaption>Icon 429</figcaption></figure>
<h2 id="strings">Strings</h2><table><tr id="string-8000" data-filter><td>8000</td><td>{text}</td><td>-</td></tr></table>
</body></html>
"""


def gallery(root, name, lang, caption, text, dialog_bytes, extra=""):
    folder = os.path.join(root, name)
    os.makedirs(folder)
    with open(os.path.join(folder, "index.html"), "w", encoding="utf-8") as f:
        f.write(PAGE.format(lang=lang, caption=caption, text=text, extra=extra))
    with open(os.path.join(folder, "dialog-173.png"), "wb") as f:
        f.write(dialog_bytes)
    with open(os.path.join(folder, "icon-429-1.png"), "wb") as f:
        f.write(b"the same icon")
    if extra:
        with open(os.path.join(folder, "dialog-5007.png"), "wb") as f:
            f.write(b"only here")
    return folder


def main():
    faults = []
    with tempfile.TemporaryDirectory() as root:
        product = gallery(root, "preview", "zh-CN", "保存打印快捷方式", "打印快捷方式", b"chinese dialog",
                          extra='<figure id="dialog-5007"><img src="dialog-5007.png" alt="Dialog 5007">'
                                '<figcaption>Dialog 5007</figcaption></figure>')
        other = gallery(root, "preview-en-US", "en-US", "Save Printing Shortcut", "Printing Shortcuts", b"english dialog")
        out = os.path.join(root, "preview-editions.html")
        run = subprocess.run([sys.executable, TOOL, out, product, other], capture_output=True, text=True)
        if run.returncode != 0:
            print(f"side-by-side failed ({run.returncode}): {run.stderr}")
            return 1
        with open(out, encoding="utf-8") as f:
            page = f.read()

        def row(anchor):
            at = page.find(f'<div class="row" id="{anchor}">')
            if at < 0:
                faults.append(f"no row {anchor}")
                return ""
            end = page.find('<div class="row"', at + 1)
            return page[at:page.find("<h2", at) if end < 0 else end]

        icon = row("icons-icon-429")
        if icon.count("<img") != 1 or "the same in zh-CN, en-US" not in icon:
            faults.append(f"the icon, the same file in both, is not shown once: {icon}")
        dialog = row("dialogs-dialog-173")
        if dialog.count("<img") != 2 or "保存打印快捷方式" not in dialog or "Save Printing Shortcut" not in dialog:
            faults.append(f"the dialog, which differs, is not shown in each edition: {dialog}")
        if dialog.find('lang="zh-CN"') > dialog.find('lang="en-US"'):
            faults.append("the product's column does not come first")
        only = row("dialogs-dialog-5007")
        if only.count("<img") != 1 or "not in this edition" not in only:
            faults.append(f"a picture of one gallery alone is not marked missing in the other: {only}")
        strings = page[page.find('<tr id="string-8000"'):]
        if "打印快捷方式" not in strings or "Printing Shortcuts" not in strings:
            faults.append("the string is not in each edition's words")
        for target in re.findall(r'(?:src|href)="([^"#]+)', page):
            if not os.path.exists(os.path.join(root, target)):
                faults.append(f"{target} is not there")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
