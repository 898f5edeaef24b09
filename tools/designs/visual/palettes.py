# SPDX-License-Identifier: GPL-2.0-or-later
"""The circle game and the palette windows of the visual family."""

from __future__ import annotations


def files() -> dict[str, str]:
    return {}


def manifest_rows() -> list[str]:
    return []
