#!/usr/bin/env python3
"""The include check against small planted trees: each forbidden include is
reported on its own line, and a clean tree passes."""
import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_includes  # noqa: E402

# Files every planted tree starts from: one legal include per kind of rule.
CLEAN_TREE = {
    "src/engine/core/Log.h": "#pragma once\n#include <string>\n",
    "src/framework/Pool.h": '#include "engine/core/Log.h"\n',
    "src/meta/Hero.cpp": '#include "meta/Hero.h"\n#include "framework/Pool.h"\n#include "types/CurrencyType.h"\n',
    "src/meta/Hero.h": "#pragma once\n",
    "src/skill/Skill.h": '#include "entity/Entity.h"\n',
    "src/entity/Entity.h": '#include "skill/Skill.h"\n#include "battle/MapPickup.h"\n',
    "src/crowd/Flock.cpp": '#include "crowd/Flock.h"\n#include "Flock.h"\n',
    "src/crowd/Flock.h": "#pragma once\n#include <vector>\n",
    "src/sdl/Window.cpp": '#include <SDL.h>\n#include "engine/core/Log.h"\n',
    "src/app_window/main.cpp": '#include <SDL2/SDL.h>\n#include "app/Game.h"\n#include "sdl/Window.h"\n',
}


class IncludeCheckTest(unittest.TestCase):
    def run_check(self, planted):
        with tempfile.TemporaryDirectory() as root:
            for path, text in {**CLEAN_TREE, **planted}.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as out:
                    out.write(text)
            printed = io.StringIO()
            with contextlib.redirect_stdout(printed):
                status = check_includes.main(["--root", root])
        return status, printed.getvalue().splitlines()

    def test_clean_tree_passes(self):
        self.assertEqual(self.run_check({}), (0, []))

    def test_each_forbidden_include_fails_with_its_own_line(self):
        cases = [
            ("include up the order",
             {"src/meta/X.cpp": '#include "meta/X.h"\n\n#include "ui/Y.h"\n'},
             "src/meta/X.cpp:3: meta may not include ui/Y.h: it sits later in the order"),
            ("folders of one row",
             {"src/audio/Sound.cpp": '#include "platform/Share.h"\n'},
             "src/audio/Sound.cpp:1: audio may not include platform/Share.h: "
             "folders of one row do not include each other"),
            ("engine reaching the game",
             {"src/engine/Loop.cpp": '#include "framework/Pool.h"\n'},
             "src/engine/Loop.cpp:1: engine may not include framework/Pool.h: "
             "engine includes only itself"),
            ("crowd reaching the engine",
             {"src/crowd/Agent.cpp": '#include "engine/core/Log.h"\n'},
             "src/crowd/Agent.cpp:1: crowd may not include engine/core/Log.h: "
             "crowd includes only itself"),
            ("SDL in the game",
             {"src/ui/Screen.cpp": "#include <SDL_ttf.h>\n"},
             "src/ui/Screen.cpp:1: ui may not include SDL (SDL_ttf.h)"),
            ("SDL in the engine",
             {"src/engine/Draw.cpp": '#include "SDL.h"\n'},
             "src/engine/Draw.cpp:1: engine may not include SDL (SDL.h)"),
            ("the SDL backend reaching the game",
             {"src/sdl/Input.cpp": '#include "framework/Pool.h"\n'},
             "src/sdl/Input.cpp:1: sdl may not include framework/Pool.h: "
             "sdl includes only engine and itself"),
            ("the game reaching the SDL backend",
             {"src/app/Run.cpp": '#include "sdl/Window.h"\n'},
             "src/app/Run.cpp:1: app may not include sdl/Window.h: it sits later in the order"),
            ("angle brackets count too",
             {"src/types/Kind.h": "#include <meta/Hero.h>\n"},
             "src/types/Kind.h:1: types may not include meta/Hero.h: it sits later in the order"),
            ("a folder outside the order",
             {"src/tools/Tool.cpp": "\n"},
             "src/tools: folder tools has no place in the layer order"),
            ("an include of no known folder",
             {"src/battle/Run.cpp": '#include "vendor/Thing.h"\n'},
             "src/battle/Run.cpp:1: battle includes vendor/Thing.h, outside every layer"),
            ("a bare name that is not beside the file",
             {"src/battle/Run.cpp": '#include "Missing.h"\n'},
             "src/battle/Run.cpp:1: battle includes Missing.h without its folder"),
        ]
        for name, planted, line in cases:
            with self.subTest(name):
                self.assertEqual(self.run_check(planted), (1, [line]))

    def test_every_fault_of_a_file_is_listed(self):
        status, lines = self.run_check(
            {"src/config/Registry.h": '#include "meta/Hero.h"\n#include "skill/Skill.h"\n'})
        self.assertEqual(status, 1)
        self.assertEqual(len(lines), 2, lines)

    def test_guide_must_show_the_table(self):
        guide = {"docs/ARCHITECTURE.md": f"# Guide\n\n{check_includes.doc_table()}\n\nMore.\n"}
        self.assertEqual(self.run_check(guide), (0, []))
        stale = guide["docs/ARCHITECTURE.md"].replace("| 2 | `framework`", "| 2 | `frame`")
        status, lines = self.run_check({"docs/ARCHITECTURE.md": stale})
        self.assertEqual(status, 1)
        self.assertIn("docs/ARCHITECTURE.md: the layer table differs", lines[0])

    def test_write_doc_brings_the_guide_up_to_date(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "src"))
            os.makedirs(os.path.join(root, "docs"))
            guide = os.path.join(root, "docs", "ARCHITECTURE.md")
            with open(guide, "w", encoding="utf-8") as out:
                out.write(f"# Guide\n\n{check_includes.DOC_BEGIN}\nold\n{check_includes.DOC_END}\n\nMore.\n")
            with contextlib.redirect_stdout(io.StringIO()):
                self.assertEqual(check_includes.main(["--root", root, "--write-doc"]), 0)
                self.assertEqual(check_includes.main(["--root", root]), 0)
            with open(guide, encoding="utf-8") as text:
                self.assertTrue(text.read().endswith("\n\nMore.\n"))


if __name__ == "__main__":
    unittest.main()
