#!/usr/bin/env python3
"""qn7-run as a user runs it, read back by independent readers (Python's json and csv modules and
the jsonschema validator against docs/qn7-run.schema.json).

    qn7_run_cli_test.py QN7_RUN DATA_FOLDER SCHEMA TYPE_BUILDING_TABLE
"""
import csv
import hashlib
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile

import jsonschema

QN7_RUN, DATA, SCHEMA, TABLE = sys.argv[1:5]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)


def run(args, stdin=None, env=None):
    p = subprocess.run([QN7_RUN, "--data", DATA] + args, input=stdin, capture_output=True, text=True, env=env,
                       timeout=600)
    return p.returncode, p.stdout, p.stderr


def records(stdout):
    return [json.loads(line) for line in stdout.splitlines()]


def expected_figures():
    with open(TABLE, newline="", encoding="utf-8") as f:
        return list(csv.DictReader(line for line in f if not line.startswith("#")))


validator = jsonschema.Draft202012Validator(json.load(open(SCHEMA, encoding="utf-8")))
table = expected_figures()
# The figures of each road: the file as Öppna opens it, and the building as the start panel does.
opened = [row for row in table if row["road"] == "open"]
panel = [row for row in table if row["road"] == "start-panel"]
check([row["file"] for row in opened] == [row["file"] for row in panel], "the table's roads name other buildings")
type_buildings = [os.path.join(DATA, row["file"]) for row in opened]

scratch = tempfile.mkdtemp(prefix="qn7-run-test-")
try:
    messages = {"sv": ("Projektfilen kunde inte läsas.", "Filen finns inte"),
                "en": ("The project file could not be read.", "The file does not exist")}
    messages_of = {lang: texts[0] for lang, texts in messages.items()}
    # A project that ends part-way (the first 3000 bytes of the office) and one that is none.
    damaged = os.path.join(scratch, "damaged.QN7")
    with open(type_buildings[0], "rb") as f, open(damaged, "wb") as out:
        out.write(f.read(3000))
    # The office with one facade record's tag damaged ("SolarShade" read as "SolarSha7e"): a record
    # the reader does not know, which once ran as another building without a word.
    def coded(text):
        return bytes(((b - 1) * 82 + 101) % 255 + 1 for b in text.encode("cp1252")) + b"\0"
    office = open(type_buildings[0], "rb").read()
    check(coded("SolarShade") in office, "the office holds no facade record to damage")
    facade = os.path.join(scratch, "facade.QN7")
    with open(facade, "wb") as out:
        out.write(office.replace(coded("SolarShade"), coded("SolarSha7e"), 1))
    facade_bytes = open(facade, "rb").read()
    for lang in ("sv", "en"):
        code, out, err = run(["--lang", lang, facade])
        got = records(out)
        check(code == 1 and len(got) == 1 and not got[0]["ok"], f"{lang}: a damaged facade record ran: {code} {out[:300]}")
        if got:
            check(messages_of[lang] in got[0].get("error", ""), f"{lang}: damaged facade record says {got[0]}")
    check(open(facade, "rb").read() == facade_bytes, "the damaged file was changed")
    missing = os.path.join(scratch, "missing.QN7")
    listed = os.path.join(scratch, "list.txt")
    with open(listed, "w", encoding="utf-8") as f:
        f.write(damaged + "\n" + type_buildings[1] + "\n")
    given = [type_buildings[0], damaged, type_buildings[1], missing, type_buildings[2]]

    # Every building in both languages; the damaged project and the missing one get the program's
    # message in that language, the others run on; records in the order given, some from --list.

    by_language = {}
    for lang in ("sv", "en"):
        code, out, err = run(["--lang", lang, type_buildings[0], "--list", "-", missing, type_buildings[2]],
                             stdin=damaged + "\n" + type_buildings[1] + "\n")
        check(code == 1, f"{lang}: exit status {code} with a damaged project, not 1 ({err})")
        got = records(out)
        check([r["file"] for r in got] == given, f"{lang}: records {[r['file'] for r in got]}, not in the order given")
        for r in got:
            errors = list(validator.iter_errors(r))
            check(not errors, f"{lang}: {r['file']} breaks the schema: {[e.message for e in errors[:3]]}")
        check(not got[1]["ok"] and messages[lang][0] in got[1]["error"], f"{lang}: damaged project says {got[1]}")
        check(not got[3]["ok"] and messages[lang][1] in got[3]["error"], f"{lang}: missing project says {got[3]}")
        def figures(r, row, road):
            check(r["ok"], f"{lang} {road}: {row['file']} failed: {r.get('error')}")
            for key in ("specific_energy", "primary_energy_number", "primary_energy_limit"):
                check(f"{r[key]:.1f}" == row[key], f"{lang} {road}: {row['file']} {key} {r[key]} is not {row[key]}")
            check(r["verdict"] == row["verdict"], f"{lang} {road}: {row['file']} verdict {r['verdict']}")
        # As Öppna opens them: on the site each file holds, no test year.
        for r, row in zip([got[0], got[2], got[4]], opened):
            figures(r, row, "open")
            check(not r["type_building"] and r["site"]["test_year_site"] == 0,
                  f"{lang}: {row['file']} not on its own site: {r['site']}")
        # From the start panel: on the start's Gothenburg test year.
        code, out, err = run(["--lang", lang, "--start-panel"] + type_buildings)
        check(code == 0, f"{lang}: --start-panel exit status {code} ({err})")
        for r, row in zip(records(out), panel):
            figures(r, row, "start-panel")
            check(r["type_building"] and r["site"]["test_year_site_name"] == "Göteborg",
                  f"{lang}: {row['file']} not on the start's site: {r['site']}")
        by_language[lang] = got

    # The figures do not follow the language.
    for sv, en in zip(by_language["sv"], by_language["en"]):
        if sv["ok"]:
            same = lambda r: {k: v for k, v in r.items() if k not in ("regulation", "messages")}
            check(same(sv) == same(en) and sv["regulation"]["requirements"] == en["regulation"]["requirements"],
                  f"{sv['file']}: the figures differ between the languages")

    # The year's account adds up, as energy in is energy out: day and night make the year, the
    # months make the year, the heat is the radiators', the coils' and the hot water's, and the
    # district heating bought is the heat used.
    for r in by_language["en"]:
        if not r["ok"]:
            continue
        uses = r["energy_by_use"]
        for key, use in uses.items():
            e = use["energy_kwh_per_m2"]
            check(abs(e["day"] + e["night"] - e["total"]) <= 1e-4 * max(1.0, abs(e["total"])),
                  f"{r['file']} {key}: day {e['day']} + night {e['night']} is not {e['total']}")
        for key in ("heat_total", "electricity_total", "cooling_total", "hot_water"):
            months = sum(m["energy_kwh_per_m2"][key] for m in r["months"])
            year = uses[key]["energy_kwh_per_m2"]["total"]
            check(abs(months - year) <= 1e-4 * max(1.0, year), f"{r['file']} {key}: months {months}, year {year}")
        heat = sum(uses[k]["energy_kwh_per_m2"]["total"] for k in ("radiator_heat", "heating_coil", "hot_water"))
        check(abs(heat - uses["heat_total"]["energy_kwh_per_m2"]["total"]) < 1e-3, f"{r['file']}: heat parts {heat}")
        bought = sum(c["bought"] for c in r["energy_by_carrier"]) / r["atemp"]
        check(abs(bought - uses["heat_total"]["energy_kwh_per_m2"]["total"]) < 1e-3,
              f"{r['file']}: district heating bought {bought} kWh/m2 is not the heat used")
        check(abs(r["costs"]["heat"]["energy_kr"] - sum(c["cost_kr"] for c in r["energy_by_carrier"])) < 0.01,
              f"{r['file']}: the heat's cost differs between the result table and the supply figures")

    # Side by side the records are the same, in the same order.
    code1, out1, _ = run(["--list", listed] + type_buildings)
    code3, out3, _ = run(["--jobs", "3", "--list", listed] + type_buildings)
    check(code1 == 1 and code3 == 1, f"exit status {code1}, {code3} with a damaged project")
    check(out1 == out3 and len(out1.splitlines()) == 5, "--jobs 3 wrote other records than one job")

    # A list alternating the start's office from the start panel (Gothenburg's test year) and the
    # catalogue's office (the plain Gothenburg site): each office gets the record it has alone, with
    # any number of jobs.
    catalogue_office = os.path.join(DATA, "TypicalBuildings", "Kontor", "Typkontor.qn7")
    alternating = os.path.join(scratch, "alternating.txt")
    with open(alternating, "w", encoding="utf-8") as f:
        f.write((type_buildings[0] + "\n" + catalogue_office + "\n") * 7)
    alone = {path: records(run(["--start-panel", path])[1])[0] for path in (type_buildings[0], catalogue_office)}
    for jobs in ("1", "2", "3", "7"):
        code, out, _ = run(["--start-panel", "--jobs", jobs, "--list", alternating])
        got = records(out)
        check(code == 0 and len(got) == 14, f"alternating list, --jobs {jobs}: exit {code}, {len(got)} records")
        for place, r in enumerate(got):
            check(r == alone[r["file"]], f"alternating list, --jobs {jobs}, place {place}: {r['file']} "
                                         f"{r.get('primary_energy_number')} alone {alone[r['file']].get('primary_energy_number')}")

    # CSV: one header row and one row a project, the same figures as the JSON.
    code, out, _ = run(["--csv", "--lang", "en"] + type_buildings + [damaged])
    _, out3, _ = run(["--jobs", "3", "--csv", "--lang", "en"] + type_buildings + [damaged])
    check(out3 == out, "--jobs 3 wrote another CSV table than one job")
    rows = list(csv.DictReader(io.StringIO(out, newline="")))
    check(code == 1 and len(rows) == 4, f"CSV: exit {code}, {len(rows)} rows")
    for row, r in zip(rows, by_language["en"][0::2]):
        check(row["file"] == r["file"] and row["ok"] == "true", f"CSV row {row['file']}")
        for key in ("atemp", "specific_energy", "primary_energy_number", "primary_energy_limit"):
            check(float(row[key]) == r[key], f"CSV {row['file']} {key} {row[key]} is not {r[key]}")
        check(row["verdict"] == r["verdict"], f"CSV {row['file']} verdict")
    check(rows[3]["ok"] == "false" and "The project file could not be read." in rows[3]["error"],
          f"CSV damaged row {rows[3]['ok']} {rows[3]['error']}")

    # A co-run batch list as the co-run window saves it (head lines, then eight lines an entry of
    # the table, area zones outermost): a record for each cell, the office's the type building's.
    corun = os.path.join(scratch, "corun.qns")
    lines = ["FileType\tQNS0701", "FileDate\t00:00:00", "ProgramVersion\tQN70701", "ProgramVersionSub\t0",
             "LSumArea.value\t0", "SumArea.Text\t0", "Bv_ZonAntalArea\t2", "Bv_ZonAntalTime\t1"]
    cells = {(1, 1): type_buildings[0], (1, 2): damaged}
    for i in range(3):
        for j in range(2):
            key = f"Bv_BatchFiler({j},{i})"
            lines += [f"{key}.Filname\t{cells.get((j, i), '')}", f"{key}.AreaSort\t0", f"{key}.Area\t0",
                      f"{key}.TimeSort\t0", f"{key}.Time\t0", f"{key}.Satt\t0", f"{key}.FileId\t", f"{key}.TotArea\t0"]
    with open(corun, "w", encoding="cp1252", newline="") as f:
        f.write("\r\n".join(lines) + "\r\n")
    code, out, err = run(["--lang", "en", "--batch", corun])
    got = records(out)
    check(code == 1 and [(r["case"], r["ok"]) for r in got] == [("t1a1", True), ("t1a2", False)],
          f"co-run list: exit {code}, {[(r.get('case'), r['ok']) for r in got]} {err}")
    for r in got:
        check(r["file"] == corun and not list(validator.iter_errors(r)), f"co-run record {r.get('case')} {r['file']}")
    if got and got[0]["ok"]:
        check(f"{got[0]['primary_energy_number']:.1f}" == opened[0]["primary_energy_number"] and
              got[0]["project"] == type_buildings[0], f"co-run cell t1a1: {got[0]['primary_energy_number']}")

    # Help and usage errors.
    code, out, err = run(["--help", "--lang", "en"])
    check(code == 0 and out.startswith("Usage: qn7-run"), f"--help: {code} {out[:60]}")
    for option in ("--list", "--csv", "--jobs", "--lang", "--data", "--batch", "--start-panel", "--help"):
        check(option in out, f"--help does not name {option}")
    for args in (["--bogus", type_buildings[0]], ["--jobs", "0", type_buildings[0]], ["--jobs", "x", type_buildings[0]],
                 [type_buildings[0], "--jobs"], ["--lang", "de", type_buildings[0]], []):
        code, out, err = run(args)
        check(code == 2 and out == "" and "qn7-run" in err, f"usage error {args}: exit {code}, out {out[:40]!r}")

    # Nothing a run does writes into the project files or the user's folders.
    home = os.path.join(scratch, "home")
    os.makedirs(os.path.join(home, ".config", "QN7"))
    projects = os.path.join(home, "projects")
    os.makedirs(projects)
    for p in type_buildings:
        shutil.copy2(p, projects)
    own = [os.path.join(projects, n) for n in sorted(os.listdir(projects))]

    def state():
        seen = {}
        for folder, dirs, files in os.walk(home):
            for name in dirs + files:
                path = os.path.join(folder, name)
                st = os.lstat(path)
                digest = hashlib.sha256(open(path, "rb").read()).hexdigest() if os.path.isfile(path) else ""
                seen[os.path.relpath(path, home)] = (st.st_size, st.st_mtime_ns, digest)
        return seen

    before = state()
    env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_") and k != "QN7_CONFIG_DIR"}
    env["HOME"] = home
    temp = os.path.join(scratch, "tmp")
    os.makedirs(temp)
    env["TMPDIR"] = temp
    code, out, _ = run(own, env=env)
    check(code == 0 and len(out.splitlines()) == 3, f"own copies: exit {code}")
    check(state() == before, "the run changed the home folder or the project files")
    check(os.listdir(temp) == [], f"the run left {os.listdir(temp)} in the temporary folder")
finally:
    shutil.rmtree(scratch, ignore_errors=True)

if failures:
    print(f"{len(failures)} failed checks", file=sys.stderr)
    sys.exit(1)
print("qn7-run: all checks passed")
