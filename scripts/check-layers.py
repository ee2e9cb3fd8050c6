#!/usr/bin/env python3
"""The settings window's folders depend one way: Shared/custom_control < Common < Qorvik < Veltrope.

Fails when a source or test of a folder includes a header found only in a folder above it, when a
build file names a source of another of these folders or a target defined above it, or when
sources of the driver library include each other in a circle. Usage: check-layers.py [tree root]
"""
import os
import re
import sys

LAYERS = ["Shared/custom_control", "Common", "Qorvik", "Veltrope"]
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
TARGET = re.compile(r'^\s*(?:vt_static_library|vt_test|vt_program|add_library|add_executable)\(\s*([A-Za-z0-9_.+-]+)')
PATH = re.compile(r'\$\{PROJECT_SOURCE_DIR\}/([^\s)"]+)')

# The driver library's sources, which include no circle.
DRIVER_ROOT = "Veltrope/Src"

# Known exceptions still to move, each "file: included header"; the check fails once one is gone
# too, so that the list stays true.
KNOWN = set([
    # The driver's print-settings panel tested with the inspector's page fixtures.
    "Qorvik/Src/PropertyInspector/WorkflowPreset/tests/PrintSettingsPanelTest.cpp: "
    "PropertyInspector/WorkSpacePreset/VeltropeOutputPrintsettingsProperties.h",
    "Qorvik/Src/PropertyInspector/WorkflowPreset/tests/CMakeLists.txt: veltrope_printsettings_panel",
])


def walk(root, folder, endings):
    for directory, _, names in os.walk(os.path.join(root, folder)):
        for name in names:
            if name.endswith(endings):
                yield os.path.relpath(os.path.join(directory, name), root)


def layer_of(path):
    for index, layer in enumerate(LAYERS):
        if path == layer or path.startswith(layer + "/"):
            return index
    return None


def includes(root, path):
    with open(os.path.join(root, path), errors="replace") as text:
        for number, line in enumerate(text, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(1)


def header_index(files):
    by_tail = {}
    for path in files:
        parts = path.split("/")
        for start in range(len(parts)):
            by_tail.setdefault("/".join(parts[start:]), set()).add(path)
    return by_tail


def resolve(path, name, files, by_tail):
    beside = os.path.normpath(os.path.join(os.path.dirname(path), name))
    if beside in files:
        return {beside}
    return by_tail.get(name, set())


def upward_includes(root, files, by_tail):
    for path in sorted(files):
        own = layer_of(path)
        for number, name in includes(root, path):
            found = resolve(path, name, files, by_tail)
            if found and min(layer_of(f) for f in found) > own:
                above = LAYERS[min(layer_of(f) for f in found)]
                yield f"{path}: {name}", f"{path}:{number}: {LAYERS[own]} includes {name} of {above}"


def build_files(root):
    for layer in LAYERS:
        for path in walk(root, layer, ("CMakeLists.txt", ".cmake")):
            yield path


def upward_build_references(root):
    targets = {}
    for path in build_files(root):
        with open(os.path.join(root, path)) as text:
            for line in text:
                match = TARGET.match(line)
                if match:
                    targets[match.group(1)] = layer_of(path)
    for path in sorted(build_files(root)):
        own = layer_of(path)
        with open(os.path.join(root, path)) as text:
            for number, line in enumerate(text, 1):
                code = line.split("#", 1)[0]
                for match in PATH.finditer(code):
                    other = layer_of(match.group(1))
                    if other is not None and other != own and match.group(1).endswith(SOURCE_ENDINGS):
                        yield (f"{path}: {match.group(1)}",
                               f"{path}:{number}: {LAYERS[own]} builds {match.group(1)} of {LAYERS[other]}")
                    elif other is not None and other > own:
                        yield (f"{path}: {match.group(1)}",
                               f"{path}:{number}: {LAYERS[own]} reaches {match.group(1)} of {LAYERS[other]}")
                for word in re.findall(r"[A-Za-z0-9_]+", code):
                    if targets.get(word, own) > own:
                        yield (f"{path}: {word}",
                               f"{path}:{number}: {LAYERS[own]} links {word} of {LAYERS[targets[word]]}")


def unit(path):
    return os.path.splitext(path)[0]


def circles(edges):
    """The strongly connected groups of more than one unit (Tarjan)."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for other in sorted(edges.get(node, ())):
            if other not in index:
                visit(other)
                low[node] = min(low[node], low[other])
            elif other in on_stack:
                low[node] = min(low[node], index[other])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return groups


def driver_circles(root, files, by_tail):
    """Units (a header with its source) in folders of the driver library that include each other."""
    edges, where = {}, {}
    for path in sorted(f for f in files if f.startswith(DRIVER_ROOT + "/")):
        for number, name in includes(root, path):
            for found in resolve(path, name, files, by_tail):
                if found.startswith(DRIVER_ROOT + "/") and unit(found) != unit(path):
                    edges.setdefault(unit(path), set()).add(unit(found))
                    where.setdefault((unit(path), unit(found)), []).append(f"{path}:{number}: {name}")
    # A header and its source with a close-knit partner of their folder are one group of files.
    for group in (g for g in circles(edges) if len({os.path.dirname(u) for u in g}) > 1):
        for source in group:
            for target in sorted(edges.get(source, set()) & set(group)):
                for line in where[(source, target)]:
                    yield (f"{line.split(':')[0]}: {line.split(': ', 1)[1]}",
                           f"{line} (a circle of {', '.join(group)})")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    files = {f for layer in LAYERS for f in walk(root, layer, SOURCE_ENDINGS)}
    by_tail = header_index(files)
    found = list(upward_includes(root, files, by_tail)) + list(upward_build_references(root)) + list(
        driver_circles(root, files, by_tail))
    failures = [line for key, line in found if key not in KNOWN]
    seen = {key for key, _ in found}
    stale = sorted(KNOWN - seen)
    for line in failures:
        print(line)
    for key in stale:
        print(f"{key}: moved, to be taken off the list of known exceptions")
    for key in sorted(KNOWN & seen):
        print(f"known exception, still to move: {key}")
    if failures or stale:
        print(f"{len(failures)} dependencies run back up ({' < '.join(LAYERS)})")
        return 1
    print("dependencies run one way: " + " < ".join(LAYERS))
    return 0


if __name__ == "__main__":
    sys.exit(main())
