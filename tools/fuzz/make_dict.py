#!/usr/bin/env python3
"""Writes a libFuzzer dictionary for the game's data files.

Its words: every component class and setting name of the Tiled project file
(which the binary writes from its component registry), every object key and
short string value found in the seed files (scenes, input scripts, animation
controllers), and numbers at the edges of the types they become.
"""
import argparse
import json
import sys

EDGE_NUMBERS = [
    "0", "-0", "-1", "1e999", "-1e999", "1e-40", "1e38", "3.5e38", "1e308", "0.5",
    "2147483647", "2147483648", "-2147483649", "4294967295", "4294967296",
    "4294967297", "9223372036854775808", "18446744073709551616", "NaN", "null",
    "true", "false", "[]", "{}", "[[[[[[[[", "{\"a\":{\"a\":{\"a\":",
]


def quoted(word):
    """A dictionary entry: the word as a JSON string, escaped for libFuzzer."""
    text = json.dumps(word, ensure_ascii=False)
    out = []
    for byte in text.encode("utf-8"):
        ch = chr(byte)
        if ch in "\\\"":
            out.append("\\" + ch)
        elif byte < 0x20 or byte >= 0x7f:
            out.append("\\x%02x" % byte)
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def walk(value, words):
    if isinstance(value, dict):
        for key, inner in value.items():
            words.add(key)
            walk(inner, words)
    elif isinstance(value, list):
        for inner in value:
            walk(inner, words)
    elif isinstance(value, str) and 0 < len(value) <= 40:
        words.add(value)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("project", help="the Tiled project file with the component classes")
    parser.add_argument("seeds", nargs="*", help="JSON seed files whose keys and names join the dictionary")
    parser.add_argument("-o", "--output", help="where to write it (default: standard output)")
    args = parser.parse_args()

    words = set()
    with open(args.project, encoding="utf-8") as f:
        project = json.load(f)
    for cls in project.get("propertyTypes", []):
        words.add(cls["name"])
        for member in cls.get("members", []):
            words.add(member["name"])
            if "propertyType" in member:
                words.add(member["propertyType"])
        for value in cls.get("values", []):
            words.add(value)

    for seed in args.seeds:
        try:
            with open(seed, encoding="utf-8") as f:
                walk(json.load(f), words)
        except (OSError, ValueError) as error:
            print("make_dict: skipping %s: %s" % (seed, error), file=sys.stderr)

    lines = [quoted(w) for w in sorted(words)]
    lines += ['"%s"' % n.replace("\\", "\\\\").replace('"', '\\"') for n in EDGE_NUMBERS]
    text = "\n".join(lines) + "\n"
    if args.output:
        with open(args.output, "w", encoding="utf-8") as f:
            f.write(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
