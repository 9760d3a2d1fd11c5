#!/usr/bin/env python3
"""Rebuilds the animals' models and portraits and the owners' portraits.

    build.py                everything
    build.py cat owners     only these

Needs Blender with numpy, and rsvg-convert. Contact sheets for judging the result go to build/animals/.
"""
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

HERE = Path(__file__).resolve().parent
CONTENT = HERE.parent.parent
SHEETS = CONTENT.parent / "build/animals"
SUBJECTS = ["alpaca", "pony", "cat", "dog", "chinchilla", "rat", "hamster", "duck", "owners"]


def make(subject):
    if subject == "owners":
        from owners import draw_owners
        return draw_owners(CONTENT / "pictures/owners")
    # Blender takes its Python from the PATH, and only the system's has numpy.
    environment = dict(os.environ, PATH="/usr/bin:" + os.environ["PATH"], OPENBLAS_NUM_THREADS="1")
    subprocess.run(["blender", "--background", "--factory-startup", "--threads", "1", "--python-exit-code", "1",
                    "--python", HERE / "studio.py", "--", subject], env=environment, check=True)


if __name__ == "__main__":
    for folder in (SHEETS, CONTENT / "models/animals", CONTENT / "pictures/animals", CONTENT / "pictures/owners"):
        folder.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(2) as pool:
        list(pool.map(make, sys.argv[1:] or SUBJECTS))
