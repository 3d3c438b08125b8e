#!/usr/bin/env python3
"""Writes data/Climate/site_map_outlines.txt, the coastlines, lake shores and national borders
drawn under the site dots of the climate-site maps, from the low-resolution GSHHG data of
Debian's package gmt-gshhg-low (LGPL-3+), read through ncdump (Debian's netcdf-bin).

Run once when the outlines are to be renewed:
    apt-get download gmt-gshhg-low && dpkg-deb -x gmt-gshhg-low_*.deb x
    scripts/make_site_map_outlines.py x/usr/share/gmt-gshhg data/Climate/site_map_outlines.txt

The binned files split every outline into segments per 10-degree bin; a point is given relative
to the bin's south-west corner in 1/65535 of the bin size. Only the segments of the bins that
overlap the maps' area are kept, as polylines in degrees (longitude east, latitude north).
"""
import re
import subprocess
import sys

WEST, EAST, SOUTH, NORTH = 4.0, 32.0, 53.0, 71.0
LAKE_KM2 = 250.0


def read_vars(path, names):
    text = subprocess.run(["ncdump", "-v", ",".join(names), path], check=True, capture_output=True,
                          text=True).stdout
    data = text.split("\ndata:\n", 1)[1]
    values = {}
    for name in names:
        m = re.search(r"\n\s*" + name + r"\s*=\s*(.*?);", data, re.S)
        # "_" stands for a value the file leaves unset.
        values[name] = [0 if v.strip() == "_" else (float(v) if "." in v or "e" in v else int(v)) for v in m.group(1).replace("\n", " ").split(",")]
    return values


def segments(path, border):
    point_names = ["Relative_longitude_from_SW_corner_of_bin", "Relative_latitude_from_SW_corner_of_bin"]
    names = ["Bin_size_in_minutes", "N_bins_in_360_longitude_range", "Id_of_first_segment_in_a_bin",
             "N_segments_in_a_bin", "Id_of_first_point_in_a_segment"] + point_names
    names += ["N_points_for_a_segment", "Hierarchial_level_of_a_segment"] if border else \
        ["Embedded_npts_levels_exit_entry_for_a_segment", "Id_of_GSHHS_ID", "The_km_squared_area_of_polygons"]
    v = read_vars(path, names)
    size = v["Bin_size_in_minutes"][0] / 60.0
    nx = v["N_bins_in_360_longitude_range"][0]
    for b, (first, count) in enumerate(zip(v["Id_of_first_segment_in_a_bin"], v["N_segments_in_a_bin"])):
        lon_sw = (b % nx) * size
        lat_sw = 90.0 - (b // nx + 1) * size
        if lon_sw > 180:
            lon_sw -= 360
        if lon_sw + size < WEST or lon_sw > EAST or lat_sw + size < SOUTH or lat_sw > NORTH:
            continue
        for s in range(first, first + count):
            if border:
                n, level = v["N_points_for_a_segment"][s], v["Hierarchial_level_of_a_segment"][s]
                if level != 1:  # national borders only
                    continue
                kind = "B"
            else:
                info = v["Embedded_npts_levels_exit_entry_for_a_segment"][s]
                n, level = info >> 9, (info >> 6) & 7
                if level not in (1, 2):  # coastlines and lake shores
                    continue
                # Only the larger lakes: the small ones would hide the dots.
                if level == 2 and v["The_km_squared_area_of_polygons"][v["Id_of_GSHHS_ID"][s]] < LAKE_KM2:
                    continue
                kind = "C" if level == 1 else "L"
            p0 = v["Id_of_first_point_in_a_segment"][s]
            pts = []
            for k in range(p0, p0 + n):
                dx = v[point_names[0]][k] & 0xFFFF
                dy = v[point_names[1]][k] & 0xFFFF
                pts.append((lon_sw + dx * size / 65535.0, lat_sw + dy * size / 65535.0))
            if len(pts) >= 2:
                yield kind, pts


def main():
    source, target = sys.argv[1], sys.argv[2]
    lines = [
        "# Outlines of the climate-site maps: coastlines (C), lake shores (L) and national borders (B).",
        "# Derived from GSHHG 2.3.7, low resolution (binned_GSHHS_l.nc, binned_border_l.nc), as shipped",
        "# by Debian's package gmt-gshhg-low. GSHHG: Copyright (c) The GMT Team, Paul Wessel and Walter",
        "# H. F. Smith; distributed under the GNU Lesser General Public License, version 3 or later. This",
        "# file is a derived work under the same licence; see https://www.gnu.org/licenses/lgpl-3.0.html.",
        "# Lakes of at least %.0f km2 only." % LAKE_KM2,
        "# Made by scripts/make_site_map_outlines.py. Each outline: a line \"kind count\", then count",
        "# lines \"longitude latitude\" (degrees, east and north positive).",
    ]
    count = 0
    for kind, pts in segments(source + "/binned_GSHHS_l.nc", False):
        lines.append("%s %d" % (kind, len(pts)))
        lines.extend("%.3f %.3f" % p for p in pts)
        count += 1
    for kind, pts in segments(source + "/binned_border_l.nc", True):
        lines.append("%s %d" % (kind, len(pts)))
        lines.extend("%.3f %.3f" % p for p in pts)
        count += 1
    with open(target, "w", newline="\n") as out:
        out.write("\n".join(lines) + "\n")
    print("%d outlines written to %s" % (count, target))


if __name__ == "__main__":
    main()
