#!/usr/bin/env bash
# Renders the icon's PNG sizes from vorna.svg (needs rsvg-convert, Debian's librsvg2-bin).
# The PNGs are kept in the tree, so that the build needs no SVG renderer.
set -eu
cd "$(dirname "$0")"
for size in 48 256; do
  mkdir -p "${size}x${size}"
  rsvg-convert -w "$size" -h "$size" vorna.svg -o "${size}x${size}/vorna.png"
done
