#!/usr/bin/env python3
"""Builds the world map "KV_MAP.DAT" from Natural Earth's land outlines.

Source: Natural Earth 1:110m land (public domain, naturalearthdata.com) as packed in the
npm package world-atlas 2.0.2 (land-110m.json, TopoJSON). Fetch it with
    npm pack world-atlas@2.0.2 && tar xzf world-atlas-2.0.2.tgz
and run
    make_world_map.py package/land-110m.json KV_MAP.DAT

The file: 4-byte records of two signed 16-bit little-endian integers (x, y). The first
record is the map's full width and height in map units; every further one is a dot of a
coastline, measured from the top-left corner. The map starts at 60 degrees east on the left
and runs eastward round the globe (2 units a degree); rows follow the tracker's latitude
table, with the equator at half height. Coastlines are sampled densely enough that
neighbouring dots touch at every screen size the tracker draws (less than one pixel a
unit), so each land mass is a closed outline that a flood fill cannot leave.

Also prints the ten fill seeds (for a 640 x 348 map) at the chosen inland places, after
checking that each lies on land in the source outlines.
"""
import json
import math
import struct
import sys

WIDTH = 720   # map units: 2 a degree of longitude
HEIGHT = 404  # map units: the latitude table's 202.316 units to a pole, on both sides
EQUATOR = HEIGHT // 2
LATITUDES = [0, 15, 30, 45, 60, 75, 91]
UNITS = [0, 21.872, 45.111, 69.717, 99.791, 138.067, 202.316]

# Inland places for the fill seeds, (longitude east, latitude north).
SEED_PLACES = [
    ("North America", -100.0, 50.0),
    ("South America", -58.0, -12.0),
    ("Africa", 20.0, 8.0),
    ("Europe and western Russia", 45.0, 58.0),
    ("Asia east of 60 E", 100.0, 62.0),
    ("Australia", 134.0, -24.0),
    ("Greenland", -40.0, 74.0),
    ("Antarctica", 20.0, -78.0),
    ("Borneo", 114.0, 0.5),
    ("Ellesmere Island", -80.0, 80.0),
]


def latitude_units(lat):
    """Units from the equator, as the tracker's latitude table interpolates them."""
    a = abs(lat)
    b = next((i for i in range(1, 7) if LATITUDES[i] > a), 6)
    return (UNITS[b] - UNITS[b - 1]) * (a - LATITUDES[b - 1]) / 15 + UNITS[b - 1]


def project(lon_east, lat):
    """Map units (x, y) of a place, as reals."""
    west = -lon_east
    a = 300 - west if west >= -60 else -(west + 60)
    v = latitude_units(lat)
    y = EQUATOR - v if lat > 0 else EQUATOR + v
    return a * WIDTH / 360, y


def decode_arcs(topology):
    sx, sy = topology["transform"]["scale"]
    tx, ty = topology["transform"]["translate"]
    arcs = []
    for arc in topology["arcs"]:
        x = y = 0
        points = []
        for dx, dy in arc:
            x += dx
            y += dy
            points.append((x * sx + tx, y * sy + ty))
        arcs.append(points)
    return arcs


def is_cut_edge(p, q):
    """Edges the source adds where it cuts land at the antimeridian or the south pole."""
    on_meridian = abs(abs(p[0]) - 180) < 1e-6 and abs(abs(q[0]) - 180) < 1e-6
    at_pole = p[1] < -89.99 and q[1] < -89.99
    return on_meridian or at_pole


def dots_of(arcs):
    dots = set()
    for arc in arcs:
        for p, q in zip(arc, arc[1:]):
            if is_cut_edge(p, q):
                continue
            if abs(q[0] - p[0]) > 180:  # across the antimeridian: the short way round
                q = (q[0] - 360 if q[0] > p[0] else q[0] + 360, q[1])
            steps = 2 * math.ceil(max(abs(q[0] - p[0]) * 2, abs(q[1] - p[1]) * 4.3)) + 1
            for i in range(steps + 1):
                t = i / steps
                lon = (p[0] + (q[0] - p[0]) * t + 180) % 360 - 180
                x, y = project(lon, p[1] + (q[1] - p[1]) * t)
                dots.add((min(WIDTH, max(0, round(x))), min(HEIGHT, max(0, round(y)))))
    return sorted(dots)


def rings_of(topology, arcs):
    """The land polygons' outer and inner rings as lists of (lon, lat)."""
    def ring(indexes):
        points = []
        for index in indexes:
            arc = arcs[index] if index >= 0 else list(reversed(arcs[~index]))
            points.extend(arc if not points else arc[1:])
        return points
    rings = []
    for geometry in topology["objects"]["land"]["geometries"]:
        polygons = geometry["arcs"] if geometry["type"] == "MultiPolygon" else [geometry["arcs"]]
        for polygon in polygons:
            rings.extend(ring(r) for r in polygon)
    return rings


def on_land(rings, lon, lat):
    """Even-odd rule over every ring."""
    inside = False
    for ring in rings:
        for (x1, y1), (x2, y2) in zip(ring, ring[1:] + ring[:1]):
            if (y1 > lat) != (y2 > lat) and lon < x1 + (lat - y1) * (x2 - x1) / (y2 - y1):
                inside = not inside
    return inside


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_world_map.py land-110m.json KV_MAP.DAT")
    with open(sys.argv[1]) as f:
        topology = json.load(f)
    arcs = decode_arcs(topology)
    dots = dots_of(arcs)
    with open(sys.argv[2], "wb") as out:
        out.write(struct.pack("<hh", WIDTH, HEIGHT))
        for x, y in dots:
            out.write(struct.pack("<hh", x, y))
    print(f"{len(dots)} dots written to {sys.argv[2]}")

    rings = rings_of(topology, arcs)
    for name, lon, lat in SEED_PLACES:
        if not on_land(rings, lon, lat):
            sys.exit(f"seed for {name} at {lon}, {lat} is not on land")
        x, y = project(lon, lat)
        print(f"    {{{math.trunc(x * 640 / WIDTH)}, {math.trunc(y * 348 / HEIGHT)}}},  // {name}")


if __name__ == "__main__":
    main()
