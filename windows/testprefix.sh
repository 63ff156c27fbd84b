# Sourced by the Windows checks: a temporary folder `work` holding a Wine
# prefix of its own (never the user's ~/.wine), its programs stopped and the
# folder removed however the check ends; `fail` ends the check with a message
# named after it ($check).
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
export ATHLODEX_WINEPREFIX="$work/prefix"
cleanup() {
    WINEPREFIX="$ATHLODEX_WINEPREFIX" /usr/lib/wine/wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "$check: $*" >&2; exit 1; }
