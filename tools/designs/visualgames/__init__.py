# SPDX-License-Identifier: GPL-2.0-or-later
"""The parts of the visual family's generator (tools/designs/visual.py): one module per game.

Each part module offers:
    files() -> dict[str, str]       the files it writes (designs, drawings), by path relative to the repository
    manifest_rows() -> list[str]    its rows of tools/pictures/manifests/visual.tsv (comments and blank lines too)
"""
