#!/usr/bin/env python3
"""Lays out the web game's page in OUT_DIR: the page's own files from
web/page, with the service worker's list of files and its version filled in
from the files the build made (the version is a hash of their contents, so
a new build is a new cache).

    web/tools/stamp_page.py PAGE_DIR OUT_DIR FILE...

FILE... are the build's files already in OUT_DIR (the code, the content
package, the icons); the page's files are copied beside them.
"""
import hashlib
import json
import os
import shutil
import sys

PAGE_FILES = ["index.html", "shell.js", "manifest.webmanifest"]


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    page, out, built = sys.argv[1], sys.argv[2], sys.argv[3:]
    for name in PAGE_FILES:
        shutil.copyfile(os.path.join(page, name), os.path.join(out, name))
    files = PAGE_FILES + sorted(built)
    digest = hashlib.sha256()
    for name in files:
        path = os.path.join(out, name)
        if not os.path.isfile(path):
            sys.exit("stamp_page: %s is missing" % path)
        digest.update(name.encode() + b"\0")
        with open(path, "rb") as f:
            digest.update(f.read())
    with open(os.path.join(page, "sw.js")) as f:
        sw = f.read()
    sw = sw.replace("@VERSION@", digest.hexdigest()[:16])
    sw = sw.replace("@FILES@", json.dumps(["./"] + files))
    with open(os.path.join(out, "sw.js"), "w") as f:
        f.write(sw)


if __name__ == "__main__":
    main()
