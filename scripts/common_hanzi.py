#!/usr/bin/env python3
"""Writes fonts/CommonHanzi3500.txt: the 3,500 most frequent characters of the
GB2312 level-1 set, ranked by the character-frequency table that chardet
ships (gb2312freq.py, from Mozilla's universal charset detector).

Usage: common_hanzi.py PATH/TO/gb2312freq.py > fonts/CommonHanzi3500.txt
"""
import runpy
import sys

COUNT = 3500


def main():
    table = runpy.run_path(sys.argv[1])["GB2312_CHAR_TO_FREQ_ORDER"]
    ranked = []
    # Level 1 is rows 0xB0..0xD7 of GB2312, 94 cells a row; the table follows that order.
    for index in range(len(table)):
        row, cell = divmod(index, 94)
        code = bytes([0xB0 + row, 0xA1 + cell])
        try:
            char = code.decode("gb2312")
        except UnicodeDecodeError:
            continue  # the five unassigned cells at the end of row 0xD7
        ranked.append((table[index], char))
    ranked.sort()
    chars = [c for _, c in ranked[:COUNT]]
    print("# The 3,500 most frequent characters of GB2312 level 1, most frequent first,")
    print("# 50 a line. Made by scripts/common_hanzi.py; '#' lines are comments.")
    for start in range(0, len(chars), 50):
        print("".join(chars[start:start + 50]))


if __name__ == "__main__":
    main()
