# SPDX-License-Identifier: GPL-2.0-or-later
"""The modules of the memory boards' generator (tools/designs/memory.py), each holding one thing:

    board      a board's model (Picture, Card, Board) and the writing of its design
    layouts    the boards of each size: where their cards, faces, frame and buttons lie
    levels     the level data of every board, and the chains they form
    pictures   the catalogue of the pictures the boards show, what each board changes, and the manifest rows
"""
