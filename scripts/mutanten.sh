#!/usr/bin/env bash
# Puts one-line faults that would lose data into the code, one at a time, builds the tests
# named for each and runs them: a fault the tests catch makes them fail. Reports per fault
# "caught", "MISSED", "not applied" (the line is no longer there) or "build failed".
#
#   scripts/mutanten.sh                 # every fault, in build/ci
#   scripts/mutanten.sh rename eperm    # only the faults whose names contain these words
#   BUILD=build/default scripts/mutanten.sh
#
# The build directory must be configured (cmake --preset ci). Each fault is made in the
# working tree and taken back with git checkout when its tests are done, also when the
# script is stopped; a file with uncommitted changes is refused. Not part of CI: it builds
# and runs the tests once per fault.

set -u
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build/ci}
JOBS=${JOBS:-2}

if [[ ! -f $BUILD/build.ninja && ! -f $BUILD/Makefile ]]; then
    echo "mutanten.sh: $BUILD is not configured (cmake --preset ci)" >&2
    exit 2
fi

# name @@ file @@ sed expression (one line changed) @@ test targets (also the ctest names)
FEHLER=(
    "fdatasync never runs @@ lexicon/SichereDatei.cpp @@ s/return ::fdatasync(handle) == 0;/return handle >= 0;/ @@ lexikon_systemaufrufe_test"
    "flush before the sync dropped @@ lexicon/SichereDatei.cpp @@ s/^    if (!m_datei.flush()) {\$/    if (!true) {/ @@ lexikon_systemaufrufe_test"
    "failed rename reported as saved @@ lexicon/SichereDatei.cpp @@ s/^    if (!ersetzt)\$/    if (!ersetzt \&\& false)/ @@ lexikon_sicheredatei_test"
    "mode mask 07777 cut to 0777 @@ lexicon/SichereDatei.cpp @@ s/alt.st_mode \& 07777/alt.st_mode \& 0777/ @@ lexikon_sicheredatei_test"
    "EPERM no longer a living writer @@ lexicon/SichereDatei.cpp @@ s/return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;/return ::kill(pid_t(pid), 0) == 0;/ @@ lexikon_systemaufrufe_test"
    "close during a background load keeps the file being read @@ mainwindow/LexikonLadenSichern.cpp @@ s/m_LexikonDatei = beendeLaden(true)->zurueck;/(void)beendeLaden(true)->zurueck;/ @@ fenster_hintergrund_test"
    "failed save before a load ignored @@ mainwindow/LexikonLadenSichern.cpp @@ /Dialoge::Antwort::Sichern:/,/return false;/s/if (!LexikonSichern())\$/if (!LexikonSichern() \&\& false)/ @@ fenster_laden_test"
    "history unchanged after save, undo, new edit @@ history/Verlauf.cpp @@ /if (sauber < 0)/{n;s/return true;/return false;/} @@ verlauf_test"
    "read error in the second half ignored @@ lexicon/LexikonDatei.cpp @@ s/if (!ok || (!vorne.amEnde() \&\& !hintenOk)) {/if (!ok || (!vorne.amEnde() \&\& !hintenOk \&\& false)) {/ @@ lexikon_systemaufrufe_test"
    "Windows-1252 line number off by one (BOM, CR LF) @@ lexicon/LexikonDatei.cpp @@ s/^        kopf += f.read(1);\$/        kopf += f.read(0);/ @@ lexikon_datei_test"
    "Windows-1252 line number off by one (two halves) @@ lexicon/LexikonDatei.cpp @@ s/e.ersteWindows1252Zeile = vorne.zeilen() + zweite.ersteWindows1252Zeile;/e.ersteWindows1252Zeile = vorne.zeilen() + zweite.ersteWindows1252Zeile + 1;/ @@ lexikon_datei_test"
    "error report names the wrong row @@ lexicon/LexikonDatei.cpp @@ s/zeile = qint64(m_fehlerzeile);/zeile = qint64(m_fehlerzeile) + 1;/ @@ lexikon_sichernfehler_test"
    "error report names the wrong row (kept row) @@ lexicon/LexikonDatei.cpp @@ s/m_fehlerzeile = std::min(zeile, /m_fehlerzeile = std::min(zeile + 1, / @@ lexikon_sichernfehler_test"
    "stray byte after the fourth # garbles the umlauts @@ lexicon/LexikonFormat.cpp @@ s/const qsizetype ende = blick.trenner == Eintrag::Spalten ? blick.stelle.back() : zeile.size();/const qsizetype ende = zeile.size();/ @@ lexikon_format_test"
    "line break in Art or Englisch as <br> (plain rows) @@ lexicon/LexikonFormat.cpp @@ s/if (k != Eintrag::Deutsch || u == HoechstensUmbrueche)/if (k < Eintrag::Deutsch || u == HoechstensUmbrueche)/ @@ lexikon_format_test"
    "line break in Art or Englisch as <br> (other rows) @@ lexicon/LexikonFormat.cpp @@ s/c == Eintrag::Deutsch ? Umbruch : QLatin1StringView(\" \")/c >= Eintrag::Deutsch ? Umbruch : QLatin1StringView(\" \")/ @@ lexikon_format_test"
)

GEAENDERT=""
zuruecknehmen() {
    if [[ -n $GEAENDERT ]]; then
        git checkout -q -- "$GEAENDERT"
        GEAENDERT=""
    fi
}
trap 'zuruecknehmen; exit 130' INT TERM
trap zuruecknehmen EXIT

gewaehlt() {
    local name=${1,,}
    shift
    [[ $# -eq 0 ]] && return 0
    for wort in "$@"; do
        [[ $name == *"${wort,,}"* ]] && return 0
    done
    return 1
}

LOG=$(mktemp -d)
printf '%-55s %s\n' "fault" "result (the first test that failed)"
for zeile in "${FEHLER[@]}"; do
    name=${zeile%% @@ *}
    rest=${zeile#* @@ }
    datei=${rest%% @@ *}
    rest=${rest#* @@ }
    ausdruck=${rest% @@ *}
    tests=${rest##* @@ }
    gewaehlt "$name" "$@" || continue
    if ! git diff --quiet -- "$datei"; then
        echo "mutanten.sh: $datei has uncommitted changes; refused" >&2
        exit 2
    fi
    GEAENDERT=$datei
    sed -i "$ausdruck" "$datei"
    if [[ $(git diff --numstat -- "$datei" | cut -f1) != 1 ]]; then
        zuruecknehmen
        printf '%-55s %s\n' "$name" "not applied (the line is not there as expected)"
        continue
    fi
    kennung=$(echo "$name" | tr -c 'A-Za-z0-9' '_')
    # shellcheck disable=SC2086
    if ! cmake --build "$BUILD" --target $tests -j"$JOBS" >"$LOG/$kennung.build" 2>&1; then
        zuruecknehmen
        printf '%-55s %s\n' "$name" "build failed ($LOG/$kennung.build)"
        continue
    fi
    if ctest --test-dir "$BUILD" -R "^(${tests// /|})\$" --output-on-failure >"$LOG/$kennung.test" 2>&1; then
        ergebnis="MISSED"
    else
        ergebnis="caught: $(grep -m1 '^FAIL!' "$LOG/$kennung.test" | sed -E 's/^FAIL!  : ([^(]*(\([^)]*\))?).*/\1/')"
    fi
    zuruecknehmen
    printf '%-55s %s\n' "$name" "$ergebnis"
done
# The tests built once more from the code as it is.
echo "logs in $LOG; rebuild the tests before using them: cmake --build $BUILD"
