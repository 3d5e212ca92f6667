"""The command line both tree checkers share: one argument, the root of the tree; one line per
problem found on standard output; exit 1 when there is any, 2 for a wrong call."""

import sys


def run_checker(arguments, usage, find_problems, summary=None):
    """Runs find_problems(root) for `checker ROOT`. usage is printed for a wrong call; summary,
    given the problems, says on standard error what they amount to."""
    if len(arguments) != 2:
        print(usage, file=sys.stderr)
        return 2
    problems = find_problems(arguments[1])
    for problem in problems:
        print(problem)
    if problems and summary:
        print(summary(problems), file=sys.stderr)
    return 1 if problems else 0
