# SPDX-License-Identifier: GPL-2.0-or-later
"""The front-and-back sorting and spot-the-difference windows of the visual family."""

from __future__ import annotations


def files() -> dict[str, str]:
    return {}


def manifest_rows() -> list[str]:
    return []
