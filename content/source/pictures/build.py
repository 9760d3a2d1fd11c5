"""Draws every picture as SVG and rasterises it into content/pictures. Names on the command line select pictures."""

import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import backdrops
import effects
import icons
import items
import panels

OUTPUT = Path(__file__).resolve().parents[2] / "pictures"
FOLDERS = {backdrops: "ui", panels: "ui", icons: "icons", items: "items", effects: "effects"}


def sidecar(picture):
    border = f"border: {[side * picture.pixels_per_unit for side in picture.border]}\n" if picture.border else ""
    mipmaps = "" if picture.mipmaps else "mipmaps: false\n"
    return f"{border}{mipmaps}pixelsPerUnit: {picture.pixels_per_unit}\n"


def write(file, picture):
    file.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["rsvg-convert", f"--zoom={picture.pixels_per_unit}", "--output", file], input=picture.svg().encode(), check=True)
    file.with_suffix(".png.yaml").write_text(sidecar(picture))


def main(names):
    with ThreadPoolExecutor(4) as pool:
        jobs = [pool.submit(write, OUTPUT / folder / f"{name}.png", picture)
                for module, folder in FOLDERS.items() for name, picture in module.pictures() if not names or name in names]
        for job in jobs:
            job.result()


if __name__ == "__main__":
    main(sys.argv[1:])
