"""What the checkers' tests share: a small tree written to a temporary folder, a checker run on
it, and the two cases every checker must pass: a clean tree passes, and each fault planted in it
fails the check naming its file and line, and nothing else."""

import os
import subprocess
import sys
import tempfile


def write_tree(root, files):
    """Writes {path: text or bytes} below root."""
    for path, content in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        data = content if isinstance(content, bytes) else content.encode("utf-8")
        with open(full, "wb") as file:
            file.write(data)


class PlantedTreeCases:
    """Mixed into a unittest.TestCase that sets CHECKER, CLEAN_TREE, PLANTED (what, path,
    content) and FAULT_LINE, the line of each planted content that holds its fault."""

    def check(self, root):
        return subprocess.run([sys.executable, "-B", self.CHECKER, root], capture_output=True,
                              text=True)

    def test_a_clean_tree_passes(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, self.CLEAN_TREE)
            result = self.check(root)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            self.assertEqual(result.stdout, "")

    def test_a_planted_fault_fails_naming_file_and_line(self):
        for what, path, content in self.PLANTED:
            with self.subTest(what), tempfile.TemporaryDirectory() as root:
                write_tree(root, self.CLEAN_TREE)
                write_tree(root, {path: content})
                result = self.check(root)
                lines = result.stdout.splitlines()
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                self.assertEqual(len(lines), 1, result.stdout)
                self.assertTrue(lines[0].startswith(f"{path}:{self.FAULT_LINE}: "), result.stdout)
