#!/usr/bin/env python3
"""Writes a contact sheet of the game's screens: the game runs headless with --capture for every family
(the main road, --game road|balance|hexa, the level lists, the bots that reach the popups and the
completion screens), and a few frames of each run are laid side by side, shrunk, into one PNG with an
index of what each tile shows beside it (the same name with .txt).

    python3 scripts/contact_sheet.py [--app build/release/app/puzzle_parade] [--out contact_sheet.png]
                                     [--scale 4] [--columns 6]

Needs nothing but Python 3: the PNG files are read and written with zlib.
"""
import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# (label, arguments, capture every N frames, frames of the run kept: "last", a count spread over it or a
# tuple of frame numbers)
RUNS = [
    ("main road", ["--frames", "90"], 90, "last"),
    ("main road bot", ["--levels", "4"], 60, 4),
    ("road", ["--game", "road", "--frames", "90"], 90, "last"),
    ("road bot", ["--game", "road", "--levels", "1"], 60, 3),
    # The globe menu after the tutorials and after the first city, as the bot meets them.
    ("road globe", ["--game", "road", "--levels", "7"], 10, (2490, 4140)),
    ("balance", ["--game", "balance", "--frames", "90"], 90, "last"),
    ("balance bot", ["--game", "balance", "--levels", "1"], 60, 4),
    ("hexa", ["--game", "hexa", "--frames", "90"], 90, "last"),
    ("hexa bot", ["--game", "hexa", "--levels", "1"], 60, 6),
    ("chats", ["--level-list", "levels/speech_levels", "--frames", "120"], 120, "last"),
    ("guide points", ["--level-list", "levels/guide_levels", "--frames", "120"], 120, "last"),
    ("posing", ["--level-list", "levels/ik_levels", "--frames", "120"], 120, "last"),
    ("road tests", ["--level-list", "levels/road_sort_tests", "--frames", "120"], 120, "last"),
]


def read_png(path):
    """RGBA rows (lists of bytes) of an 8-bit RGB or RGBA, non-interlaced PNG."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(path + ": only 8-bit RGB or RGBA PNG files without interlacing")
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = line
        if channels == 3:
            line = bytearray(b for k in range(width) for b in (line[3 * k], line[3 * k + 1], line[3 * k + 2], 255))
        rows.append(line)
    return width, height, rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def shrink(width, height, rows, scale):
    """A box filter over scale x scale pixels."""
    w, h = width // scale, height // scale
    out = []
    for y in range(h):
        line = bytearray(w * 4)
        src = rows[y * scale:(y + 1) * scale]
        for x in range(w):
            for ch in range(4):
                total = 0
                for r in src:
                    base = x * scale * 4 + ch
                    total += sum(r[base:base + scale * 4:4])
                line[x * 4 + ch] = total // (scale * scale)
        out.append(line)
    return w, h, out


def pick(frames, keep):
    if not frames: return []
    if keep == "last": return frames[-1:]
    if isinstance(keep, tuple):
        wanted = {"frame_%06d.png" % n for n in keep}
        return [f for f in frames if f in wanted]
    if len(frames) <= keep: return frames
    return [frames[round(i * (len(frames) - 1) / (keep - 1))] for i in range(keep)]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--app", default=os.path.join(ROOT, "build/release/app/puzzle_parade"))
    parser.add_argument("--out", default="contact_sheet.png")
    parser.add_argument("--scale", type=int, default=4, choices=range(1, 9))
    parser.add_argument("--columns", type=int, default=6, choices=range(1, 17))
    args = parser.parse_args()
    if not os.access(args.app, os.X_OK):
        sys.exit("No game executable at %s: build it first (scripts/play.sh builds it)" % args.app)
    work = tempfile.mkdtemp(prefix="pp_contact_")
    tiles = []
    try:
        for k, (label, run_args, every, keep) in enumerate(RUNS):
            capture, data = os.path.join(work, "frames%d" % k), os.path.join(work, "data%d" % k)
            command = [args.app, "--headless", "--data", data, "--capture", capture, "--capture-every", str(every),
                       "--content", os.path.join(ROOT, "content")] + run_args
            result = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600)
            frames = sorted(os.listdir(capture)) if os.path.isdir(capture) else []
            if not frames:
                print("%s: no frames (exit code %d): %s" % (label, result.returncode, " ".join(command)))
                continue
            for name in pick(frames, keep):
                tiles.append(("%s %s" % (label, name), os.path.join(capture, name)))
            print("%s: %d frames, %d kept" % (label, len(frames), len(pick(frames, keep))))
        if not tiles:
            sys.exit("No frames were captured")
        shrunk = [(label, shrink(*read_png(path), args.scale)) for label, path in tiles]
        tw = max(t[1][0] for t in shrunk); th = max(t[1][1] for t in shrunk)
        gap, cols = 4, min(args.columns, len(shrunk))
        nrows = (len(shrunk) + cols - 1) // cols
        width, height = cols * (tw + gap) + gap, nrows * (th + gap) + gap
        sheet = [bytearray(b"\x30\x30\x38\xff" * width) for _ in range(height)]
        index = []
        for i, (label, (w, h, rows)) in enumerate(shrunk):
            col, row = i % cols, i // cols
            x0, y0 = gap + col * (tw + gap), gap + row * (th + gap)
            for y in range(h):
                sheet[y0 + y][x0 * 4:(x0 + w) * 4] = rows[y]
            index.append("row %d, column %d: %s" % (row + 1, col + 1, label))
        write_png(args.out, width, height, sheet)
        with open(os.path.splitext(args.out)[0] + ".txt", "w") as out:
            out.write("\n".join(index) + "\n")
        print("Wrote %s (%d frames) and its index %s" % (args.out, len(shrunk), os.path.splitext(args.out)[0] + ".txt"))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
