#!/usr/bin/env python3
"""check_house.py on a small tree with one broken rule per file beside files that keep them."""

import shutil
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_house  # noqa: E402

REPO = Path(__file__).resolve().parent.parent

# (file, its text, the rule the check must name for it or None when it keeps every rule).
CASES = (
    ("platform/Kept.cpp", '#include <vector>\n\n#include "platform/Other.h"\n', None),
    ("platform/Other.h", "#pragma once\n", None),
    ("tables/Kept.cpp", '#include "platform/Other.h"\n', None),
    ("core/Kept.h", '#pragma once\n\n#include "Beside.h"\n#include "tables/Kept.h"\n', None),
    ("core/Beside.h", "#pragma once\n", None),
    ("tables/Kept.h", "#pragma once\n", None),
    ("field/Kept.cpp", '#include "core/Kept.h"\n#include "items/Bag.h"\n', None),
    ("items/Bag.h", "#pragma once\n", None),
    ("scenes/Kept.cpp", '#include "field/Kept.h"\n', None),
    ("app/Kept.cpp", '#include "scenes/Kept.h"\n', None),
    ("platform/Game.cpp", '#include <string>\n\n#include "core/Kept.h"\n',
     'platform/Game.cpp:3: #include "core/Kept.h" breaks "platform knows nothing of the game"'),
    ("platform/Server.cpp", '#include "server/Hub.h"\n',
     'platform/Server.cpp:1: #include "server/Hub.h" breaks "platform knows nothing of the game"'),
    ("platform/deep/Up.cpp", '#include "../../core/Beside.h"\n',
     'platform/deep/Up.cpp:1: #include "../../core/Beside.h" breaks "platform knows nothing'),
    ("tables/Scene.cpp", '#include "scenes/Map.h"\n',
     'tables/Scene.cpp:1: #include "scenes/Map.h" breaks "tables include nothing above platform"'),
    ("tables/Shop.cpp", '#include "shop/Counter.h"\n',
     'tables/Shop.cpp:1: #include "shop/Counter.h" breaks "tables include nothing above platform"'),
    ("items/App.cpp", '#include "app/Main.h"\n',
     'items/App.cpp:1: #include "app/Main.h" breaks "a game room does not reach up into scenes'),
    ("progression/Scene.cpp", '#include "scenes/Map.h"\n',
     'progression/Scene.cpp:1: #include "scenes/Map.h" breaks "a game room does not reach up'),
    ("scenes/App.cpp", '#include "app/Main.h"\n',
     'scenes/App.cpp:1: #include "app/Main.h" breaks "scenes do not include app"'),
    ("core/Field.cpp", '#include "core/Kept.h"\n#include "field/Kept.h"\n',
     'core/Field.cpp:2: #include "field/Kept.h" breaks "core/ includes no game room above it"'),
    ("core/Store.cpp", '#include "items/store/Box.h"\n', None),
    ("items/store/Box.h", '#pragma once\n\n#include "tables/Kept.h"\n', None),
    ("items/store/Up.cpp", '#include "core/Kept.h"\n',
     'items/store/Up.cpp:1: #include "core/Kept.h" breaks "items/store/ includes no game room'),
    ("online/Field.cpp", '#include "field/Kept.h"\n',
     'online/Field.cpp:1: #include "field/Kept.h" breaks "online/ includes no game room above'),
    ("bench/Layout.cpp", "int  Twice(int x) { return 2*x; }\n",
     'bench/Layout.cpp:1: breaks "laid out as .clang-format says"'),
)


class CheckHouseTest(unittest.TestCase):
    def test_names_each_broken_rule_and_nothing_else(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            shutil.copy(REPO / ".clang-format", root / ".clang-format")
            for path, text, _ in CASES:
                (root / path).parent.mkdir(parents=True, exist_ok=True)
                (root / path).write_text(text)
            failures = check_house.check(root)
        for path, _, expected in CASES:
            with self.subTest(path=path):
                named = [f for f in failures if f.startswith(path + ":")]
                if expected is None:
                    self.assertEqual(named, [])
                else:
                    self.assertEqual(len(named), 1, named)
                    self.assertTrue(named[0].startswith(expected), named[0])

    def test_exits_with_failure_when_a_rule_is_broken(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            (root / "scenes").mkdir()
            (root / "scenes" / "App.cpp").write_text('#include "app/Main.h"\n')
            self.assertEqual(check_house.main(["check_house.py", str(root)]), 1)
            (root / "scenes" / "App.cpp").write_text('#include "core/Main.h"\n')
            self.assertEqual(check_house.main(["check_house.py", str(root)]), 0)


if __name__ == "__main__":
    unittest.main()
