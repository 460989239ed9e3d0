#!/usr/bin/env python3
# Writes the cross-promotion feed that cross_promotion.play is played against and serves it on 127.0.0.1
# until Ctrl-C (or SIGTERM); from the top of the tree:
#
#   python3 content/scripts/serve_cross_promotion_feed.py [--port PORT] [--folder DIR]
#   parking-game --seed 7 --feed-url http://127.0.0.1:8000/ --script content/scripts/cross_promotion.play
#
# This is no play script: the game's arguments for playing cross_promotion.play against it are
# run: --seed 7 --feed-url http://127.0.0.1:8000/
#
# The feed is that of "ParkingGame": four slots (Dialogues/Ad1, Dialogues/Ad2, MainMenu/Ad1, MainMenu/Ad2),
# each with PsURL.txt (https://store.example.com/game1 to game4) and ImgUrl.txt (the address of its picture
# on this server), and the pictures, PNGs of 64x32, 48x48, 40x20 and 24x72 pixels. The port is 8000 unless
# --port names another (0: any free one); the first line printed is "feed: " and the address to give
# --feed-url. The folder is a fresh temporary one, removed at the end, unless --folder names one to keep.
# Needs only Python 3 (Debian package python3, which scripts/setup installs).
import argparse
import functools
import http.server
import os
import shutil
import signal
import struct
import sys
import tempfile
import zlib

SLOTS = ["Dialogues/Ad1", "Dialogues/Ad2", "MainMenu/Ad1", "MainMenu/Ad2"]
SIZES = [(64, 32), (48, 48), (40, 20), (24, 72)]


def png(width, height):
    """An opaque grey PNG of that size."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    row = b"\x00" + b"\x80\x80\x80\xff" * width
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(row * height)) +
            chunk(b"IEND", b""))


def write_feed(folder, base):
    for i, slot in enumerate(SLOTS):
        os.makedirs(os.path.join(folder, "ParkingGame", slot), exist_ok=True)
        files = {"PsURL.txt": "https://store.example.com/game%d" % (i + 1),
                 "ImgUrl.txt": "%simages/game%d.png" % (base, i + 1)}
        for name, text in files.items():
            # The whole body is the address: no line end.
            with open(os.path.join(folder, "ParkingGame", slot, name), "w") as f:
                f.write(text)
    os.makedirs(os.path.join(folder, "images"), exist_ok=True)
    for i, (width, height) in enumerate(SIZES):
        with open(os.path.join(folder, "images", "game%d.png" % (i + 1)), "wb") as f:
            f.write(png(width, height))


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description="Writes and serves the cross-promotion feed of the play script.")
    parser.add_argument("--port", type=int, default=8000, help="port on 127.0.0.1 (0: any free one)")
    parser.add_argument("--folder", help="write the feed here and keep it (default: a temporary folder)")
    options = parser.parse_args()

    folder = options.folder or tempfile.mkdtemp(prefix="cross-promotion-feed-")
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler)
    base = "http://127.0.0.1:%d/" % server.server_address[1]
    write_feed(folder, base)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    print("feed: " + base, flush=True)
    print("play: parking-game --seed 7 --feed-url %s --script content/scripts/cross_promotion.play" % base,
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
        if not options.folder:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
