#!/usr/bin/env python3
"""What scripts/ctest_retry reads from a ctest run: the JUnit file (each test's status and output),
ctest's log (the reason each failed test gave) and the reports that GoogleTest's death tests left
in a folder.

    ctest_retry.py known-failures JUNIT LOG CAPTURE_DIR
    ctest_retry.py failed-tests JUNIT
    ctest_retry.py failed-cases JUNIT NAME
"""

import os
import re
import sys
import xml.etree.ElementTree as tree

RUN_LINE = "[ RUN      ] "


def failed_reasons(log):
    """Each failed test's reason, from ctest's list of failures at the end of its log."""
    reasons = {}
    in_list = False
    with open(log, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            if line.startswith("The following tests FAILED:"):
                in_list = True
                continue
            if in_list:
                found = re.match(r"^\s+\d+ - (.*) \(([^()]*)\)\s*$", line)
                if not found:
                    in_list = False
                    continue
                reasons[found.group(1)] = found.group(2)
    return reasons


def captured_reports(capture_dir):
    """GoogleTest's "gte*.tmp" files in the folder, as (file, first line) pairs."""
    reports = []
    if capture_dir and os.path.isdir(capture_dir):
        for name in sorted(os.listdir(capture_dir)):
            if re.fullmatch(r"gte[0-9A-Fa-f]*\.tmp", name, re.IGNORECASE):
                with open(os.path.join(capture_dir, name), encoding="utf-8",
                          errors="replace") as f:
                    text = f.read().strip()
                reports.append((name, text.splitlines()[0] if text else "(empty)"))
    return reports


def known_failures(junit, log, capture_dir):
    """The failed tests that met the known failure, one a line: "NAME<TAB>WHY". ctest's list of
    failures gives the reason (a time-out wrote nothing either, but it did not die at start); the
    JUnit file gives the output. Captured reports that no such test accounts for are printed as
    "unclaimed<TAB>FILE<TAB>FIRST LINE"."""
    reasons = failed_reasons(log)
    # GoogleTest's own reports of its death-test machinery failing: a check of a process call, or
    # a fatal log line, both naming its death-test source file.
    machinery = re.compile(r"^(CHECK failed: File |\[FATAL\] ).*gtest-death-test\.cc")
    reports = captured_reports(capture_dir)
    machinery_reports = [r for r in reports if machinery.match(r[1])]
    other_reports = [r for r in reports if not machinery.match(r[1])]

    stopped = []
    for case in tree.parse(junit).getroot().iter("testcase"):
        if case.get("status") != "fail":
            continue
        name = case.get("name")
        if reasons.get(name) in (None, "Timeout", "Not Run", "Disabled"):
            continue
        output = (case.findtext("system-out") or "").strip()
        if output == "":
            print(f"{name}\tWine process died at start with no output")
            continue
        # Stopped right after a case's first line.
        if output.splitlines()[-1].startswith(RUN_LINE):
            stopped.append(name)
    # A report does not name its case: only when every stopped case has one of GoogleTest's, and
    # no report is left over, are they all the known failure. Otherwise none is taken for it.
    if stopped and len(stopped) == len(machinery_reports) and not other_reports:
        for name, (_, report) in zip(stopped, machinery_reports):
            print(f"{name}\tWine could not start a death test's process: {report}")
    else:
        for file, report in machinery_reports + other_reports:
            print(f"unclaimed\t{file}\t{report}")


def failed_tests(junit):
    """The names of the failed tests, one a line."""
    for case in tree.parse(junit).getroot().iter("testcase"):
        if case.get("status") == "fail":
            print(case.get("name"))


def failed_cases(junit, wanted):
    """The GoogleTest cases that the test WANTED failed, by its output in the JUnit file, as
    "failed case: CASE (in NAME)" lines; a case its process stopped in (it crashed, or was
    stopped) as "stopped in case: CASE (in NAME)"."""
    for case in tree.parse(junit).getroot().iter("testcase"):
        if case.get("name") != wanted:
            continue
        lines = (case.findtext("system-out") or "").strip().splitlines()
        named = []
        for line in lines:
            # Each failure's own line and the list at the end; not the count before that list.
            found = re.match(r"^\[  FAILED  \] ([^ ,]+)", line)
            if found and not re.match(r"^\[  FAILED  \] [0-9]+ tests?, listed below", line):
                if found.group(1) not in named:
                    named.append(found.group(1))
        for name in named:
            print(f"failed case: {name} (in {wanted})")
        if lines and lines[-1].startswith(RUN_LINE):
            print(f"stopped in case: {lines[-1][len(RUN_LINE):].strip()} (in {wanted})")


COMMANDS = {
    "known-failures": (known_failures, 3),
    "failed-tests": (failed_tests, 1),
    "failed-cases": (failed_cases, 2),
}

if __name__ == "__main__":
    command = COMMANDS.get(sys.argv[1] if len(sys.argv) > 1 else "")
    if command is None or len(sys.argv) != 2 + command[1]:
        sys.exit(__doc__)
    command[0](*sys.argv[2:])
