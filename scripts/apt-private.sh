# apt-private.sh: sourced, not run. A private apt state under a folder of
# the build tree, for one architecture and one Debian suite, reading the
# mirror that the machine's own apt sources name: packages are downloaded
# (apt-get download) and source packages fetched (apt-get source) without
# installing anything or touching /etc/apt.
#
#   . scripts/apt-private.sh
#   apt_private DIR ARCH SUITE     makes DIR, exports APT_CONFIG, updates
#   apt-get download PKG...        then with that APT_CONFIG
#   apt-get source --download-only PKG...

# The first Debian mirror of the machine's own sources that is not the
# security archive, from a deb822 .sources file or a one-line sources.list.
debian_mirror() {
    {
        cat /etc/apt/sources.list.d/*.sources 2>/dev/null
        echo
    } | awk '
        /^[ \t]*$/ { if (uri != "" && suites !~ /security/) { print uri; exit } uri = ""; suites = ""; next }
        /^URIs:/ { uri = $2 }
        /^Suites:/ { suites = $0 }
        END { if (uri != "" && suites !~ /security/) print uri }' | head -n 1 | grep . && return 0
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
        awk '$1 == "deb" && $0 !~ /security/ { for (i = 2; i <= NF; i++) if ($i ~ /:\/\//) { print $i; exit } }' |
        head -n 1 | grep .
}

# apt_private DIR ARCH SUITE: the state is kept while the mirror, the
# architecture and the suite stay the same; apt-get update runs again
# otherwise.
apt_private() {
    _dir="$1"; _arch="$2"; _suite="$3"
    _mirror="$(debian_mirror)" || { echo "apt-private: no Debian mirror in the machine's apt sources" >&2; return 1; }
    mkdir -p "$_dir/lists/partial" "$_dir/cache/archives/partial" "$_dir/sources.list.d"
    _dir="$(cd "$_dir" && pwd)"
    [ -f "$_dir/status" ] || : > "$_dir/status"
    _want="$_mirror $_arch $_suite"
    cat > "$_dir/sources.list" <<LIST
deb $_mirror $_suite main
deb-src $_mirror $_suite main
LIST
    cat > "$_dir/apt.conf" <<CONF
APT::Architecture "$_arch";
APT::Architectures { "$_arch"; };
Dir::Etc::sourcelist "$_dir/sources.list";
Dir::Etc::sourceparts "$_dir/sources.list.d";
Dir::State "$_dir";
Dir::State::Lists "$_dir/lists";
Dir::State::status "$_dir/status";
Dir::Cache "$_dir/cache";
APT::Sandbox::User "root";
CONF
    export APT_CONFIG="$_dir/apt.conf"
    if [ "$(cat "$_dir/.updated" 2>/dev/null)" != "$_want" ]; then
        apt-get update -q >"$_dir/update.log" 2>&1 || { cat "$_dir/update.log" >&2; return 1; }
        printf '%s\n' "$_want" > "$_dir/.updated"
    fi
}
