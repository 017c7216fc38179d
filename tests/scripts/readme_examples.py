#!/usr/bin/env python3
"""The README's examples, run and compared with what the README shows.

An example is a fenced block of the README with a marker on the line before
it, an HTML comment that the rendered README does not show:

  <!-- example: file NAME -->             the block is a file NAME that the
                                          examples after it may name
  <!-- example: stdout PROGRAM ARGS -->   the block is what PROGRAM ARGS
  <!-- example: stderr PROGRAM ARGS -->   prints on that stream
  <!-- example: json PATH: PROGRAM ARGS --> the block is the JSON file PATH
                                          that PROGRAM ARGS writes
  <!-- example: source PATH -->           the block is the JSON file PATH of
                                          the source tree (beside the README)

PROGRAM is one of the build's executables, run in a scratch folder (where
the files above are, and where ARGS' relative paths point) with SDL's
offscreen and dummy drivers. ARGS are split as a shell would split them.

What the README shows may leave things out with "...":
- in text, "..." within a line stands for any characters, and a line of
  "..." alone for any lines;
- in JSON, "..." as an element of an array stands for any elements there,
  as a member of an object for any other members (the members shown keep
  their order; an object without "..." must have exactly the members
  shown, in that order), as a value for any value, and within a string
  for any characters.
So an example fails only where the part it shows has changed.

usage: readme_examples.py README BUILD_DIR [--show N]
  --show N prints what example N (from 1, in README order) gives now, to
  paste into the README when it is refreshed.
"""
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

PROGRAMS = {
    "tirachinas": "src/app/tirachinas",
    "tirachinas-sim": "src/app/tirachinas-sim",
    "tirachinas-save": "src/app/tirachinas-save",
    "tirachinas-drop": "src/app/tirachinas-drop",
    "tirachinas-levels": "tools/levels/tirachinas-levels",
    "tirachinas-solve": "tools/solver/tirachinas-solve",
    "tirachinas-soak": "tools/soak/tirachinas-soak",
    "tirachinas-sounds": "tools/sounds/tirachinas-sounds",
}

MARKER = re.compile(r"^<!-- example: (file|stdout|stderr|json|source) (.*?) -->$")


class Example:
    def __init__(self, number, line, kind, rest, block):
        self.number, self.line, self.kind, self.rest, self.block = number, line, kind, rest, block


def read_examples(readme):
    lines = open(readme, encoding="utf-8").read().split("\n")
    examples = []
    i = 0
    while i < len(lines):
        m = MARKER.match(lines[i])
        if not m:
            i += 1
            continue
        if i + 1 >= len(lines) or not lines[i + 1].startswith("```"):
            sys.exit(f"{readme}:{i + 1}: an example marker must stand right before a fenced block")
        end = i + 2
        while end < len(lines) and not lines[end].startswith("```"):
            end += 1
        if end == len(lines):
            sys.exit(f"{readme}:{i + 2}: the example's block is not closed")
        examples.append(Example(len(examples) + 1, i + 1, m.group(1), m.group(2), "\n".join(lines[i + 2:end])))
        i = end + 1
    return examples


# JSON with "..." in it, read into Python values: Any for a value left out,
# Shown for an object or array that may hold more than it shows.
class Any:
    pass


class Shown:
    def __init__(self, items, open_at):
        self.items, self.open_at = items, open_at  # open_at: where "..." stood, or None


TOKEN = re.compile(r'\s*(\.\.\.|[{}\[\]:,]|"(?:[^"\\]|\\.)*"|-?[0-9][0-9.eE+-]*|true|false|null)')


def parse_pattern(text):
    tokens, at = [], 0
    while at < len(text):
        if text[at:].strip() == "":
            break
        m = TOKEN.match(text, at)
        if not m:
            raise ValueError(f"cannot read the JSON shown at: {text[at:at + 30]!r}")
        tokens.append(m.group(1))
        at = m.end()
    pos = [0]

    def take():
        pos[0] += 1
        return tokens[pos[0] - 1]

    def value():
        t = take()
        if t == "...":
            return Any()
        if t == "{":
            items, open_at = [], None
            while tokens[pos[0]] != "}":
                if tokens[pos[0]] == "...":
                    take()
                    open_at = len(items)
                else:
                    key = json.loads(take())
                    if take() != ":":
                        raise ValueError(f"':' expected after {key!r}")
                    items.append((key, value()))
                if tokens[pos[0]] == ",":
                    take()
            take()
            return Shown(items, open_at)
        if t == "[":
            items, open_at = [], None
            while tokens[pos[0]] != "]":
                if tokens[pos[0]] == "...":
                    take()
                    open_at = len(items)
                else:
                    items.append(value())
                if tokens[pos[0]] == ",":
                    take()
            take()
            return Shown(items, open_at)
        return json.loads(t)

    result = value()
    if pos[0] != len(tokens):
        raise ValueError("more than one JSON value shown")
    return result


def compare_json(shown, actual, path, faults):
    if isinstance(shown, Any):
        return
    if isinstance(shown, Shown) and isinstance(actual, dict):
        keys = list(actual.keys())
        order = []
        for key, value in shown.items:
            if key not in actual:
                faults.append(f"{path}: the README shows \"{key}\", the run gives no such member")
                continue
            order.append(keys.index(key))
            compare_json(value, actual[key], f"{path}.{key}", faults)
        if order != sorted(order):
            faults.append(f"{path}: the members shown are not in the run's order ({', '.join(keys)})")
        extra = [k for k in keys if k not in dict(shown.items)]
        if shown.open_at is None and extra:
            faults.append(f"{path}: the run also gives {', '.join(extra)} (show them, or \"...\")")
        return
    if isinstance(shown, Shown) and isinstance(actual, list):
        if shown.open_at is None:
            head, tail = shown.items, []
            if len(actual) != len(head):
                faults.append(f"{path}: the README shows {len(head)} elements, the run gives {len(actual)}")
                return
        else:
            head, tail = shown.items[:shown.open_at], shown.items[shown.open_at:]
            if len(actual) < len(head) + len(tail):
                faults.append(f"{path}: the README shows {len(head) + len(tail)} elements, the run gives "
                              f"{len(actual)}")
                return
        for i, s in enumerate(head):
            compare_json(s, actual[i], f"{path}[{i}]", faults)
        for i, s in enumerate(tail):
            j = len(actual) - len(tail) + i
            compare_json(s, actual[j], f"{path}[{j}]", faults)
        return
    if isinstance(shown, Shown):
        faults.append(f"{path}: the README shows an object or array, the run gives {json.dumps(actual)}")
        return
    same = shown == actual
    if isinstance(shown, str) and "..." in shown and isinstance(actual, str):
        same = bool(line_pattern(shown).match(actual))
    if isinstance(shown, (int, float)) and isinstance(actual, (int, float)) and not isinstance(shown, bool):
        same = not isinstance(actual, bool) and abs(shown - actual) <= 1e-9 * max(1, abs(shown))
    if not same:
        faults.append(f"{path}: the README shows {json.dumps(shown)}, the run gives {json.dumps(actual)}")


def line_pattern(line):
    return re.compile("^" + ".*".join(re.escape(part) for part in line.split("...")) + "$")


def compare_text(shown, actual):
    """True when the lines of `actual` fit those shown, "..." read as above."""
    want = shown.split("\n")
    got = actual.rstrip("\n").split("\n") if actual.strip() else []

    memo = {}

    def fits(i, j):
        if (i, j) in memo:
            return memo[(i, j)]
        if i == len(want):
            result = j == len(got)
        elif want[i].strip() == "...":
            result = any(fits(i + 1, k) for k in range(j, len(got) + 1))
        else:
            result = j < len(got) and bool(line_pattern(want[i]).match(got[j])) and fits(i + 1, j + 1)
        memo[(i, j)] = result
        return result

    return fits(0, 0)


def run(build, work, command):
    words = shlex.split(command)
    if not words or words[0] not in PROGRAMS:
        raise ValueError(f"not one of the build's executables: {command}")
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", XDG_DATA_HOME=work + "/home")
    return subprocess.run([os.path.join(build, PROGRAMS[words[0]])] + words[1:], cwd=work, env=env,
                          stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=600)


def compare_json_file(example, path):
    actual_text = open(path, encoding="utf-8").read()
    faults = []
    compare_json(parse_pattern(example.block), json.loads(actual_text), "$", faults)
    return actual_text, faults


def check(example, source, build, work):
    """What the example gives now, and its faults (empty when it holds)."""
    if example.kind == "source":
        return compare_json_file(example, os.path.join(source, example.rest))
    if example.kind == "file":
        with open(os.path.join(work, example.rest), "w", encoding="utf-8") as f:
            f.write(example.block + "\n")
        return example.block, []
    if example.kind == "json":
        path, command = example.rest.split(": ", 1)
    else:
        path, command = None, example.rest
    done = run(build, work, command)
    if example.kind == "json":
        target = os.path.join(work, path)
        if not os.path.exists(target):
            return "", [f"{command}: wrote no {path} (exit {done.returncode}): {done.stderr.strip()}"]
        return compare_json_file(example, target)
    actual = done.stdout if example.kind == "stdout" else done.stderr
    if compare_text(example.block, actual):
        return actual, []
    return actual, [f"the README shows\n{example.block}\nthe run gives\n{actual}"]


def main():
    args = sys.argv[1:]
    show = None
    if "--show" in args:
        at = args.index("--show")
        show = int(args[at + 1])
        del args[at:at + 2]
    if len(args) != 2:
        sys.exit(__doc__)
    readme, build = args[0], os.path.abspath(args[1])
    examples = read_examples(readme)
    if not examples:
        sys.exit(f"{readme}: no example marked")
    failed = 0
    with tempfile.TemporaryDirectory(prefix="readme-examples-") as work:
        for e in examples:
            try:
                actual, faults = check(e, os.path.dirname(os.path.abspath(readme)), build, work)
            except (OSError, ValueError, subprocess.TimeoutExpired) as why:
                actual, faults = "", [f"cannot be checked: {why}"]
            if show == e.number:
                print(actual, end="" if actual.endswith("\n") else "\n")
                return
            if faults:
                failed += 1
                print(f"{readme}:{e.line}: example {e.number} ({e.kind} {e.rest}):")
                for f in faults:
                    print("  " + f.replace("\n", "\n  "))
    if show is not None:
        sys.exit(f"no example {show}: the README marks {len(examples)}")
    print(f"readme_examples: {len(examples) - failed} of {len(examples)} examples hold")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
