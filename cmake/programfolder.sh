# The program folder's rules that scripts/run and installprogram.sh share; sourced by both.

# A folder whose name holds a newline, a tab or another control character would break the menu
# entry's lines and quoting: it is refused before anything is written. $1 names the caller in the
# message.
folder_name_ok() {
    local LC_ALL=C
    if [[ $2 == *[[:cntrl:]]* ]]; then
        echo "$1: the folder name $(printf '%q' "$2") holds a control character (a newline, a tab ...); choose another folder" >&2
        return 1
    fi
}

# The folder's lock file .kestrova.lock: copies built before the folder lock flock() it, and
# where the folder takes no lock (NFS, which carries flock out as a POSIX lock and so needs a
# descriptor open for writing) the program write-locks it instead. Bash follows a link and waits on
# a FIFO when it opens a name, so perl opens the name (a regular file only, made when it is missing
# in mode rw), and the shell opens perl's descriptor, which is that file whatever the name has
# become since, on descriptor 8. Sets lock_file_state: none (no such regular file, or it could not
# be opened or made: lock_file_problem says why), held (another process holds a write lock on it,
# which no flock sees) or open.
open_lock_file() {
    local answer fd
    lock_file_state=none lock_file_problem=
    coproc KESTROVA_LOCK_OPENER {
        exec perl -MFcntl=O_RDONLY,O_RDWR,O_CREAT,O_NOFOLLOW,O_NONBLOCK -e '
            my ($path, $mode) = @ARGV;
            $| = 1;
            my $flags = O_NOFOLLOW | O_NONBLOCK | ($mode eq "rw" ? O_RDWR | O_CREAT : O_RDONLY);
            sysopen(my $f, $path, $flags, 0666) or do { print "none $!\n"; exit };
            -f $f or do { print "none not a regular file\n"; exit };
            # The locks the system lists for the file, as the program write-locks it.
            my ($dev, $node) = (stat $f)[0, 1];
            my $id = sprintf("%02x:%02x:%d", (($dev >> 8) & 0xfff) | (($dev >> 32) & ~0xfff),
                ($dev & 0xff) | (($dev >> 12) & ~0xff), $node);
            my $held = 0;
            open(my $locks, "<", "/proc/locks") or do { print "none no lock list: $!\n"; exit };
            while (<$locks>) {
                my @w = split;
                $held = 1 if @w > 5 && ($w[1] eq "POSIX" || $w[1] eq "OFDLCK") && $w[5] eq $id;
            }
            print $held ? "held\n" : "open " . fileno($f) . "\n";
            <STDIN>;' -- "$1" "$2"
    }
    read -r answer fd <&"${KESTROVA_LOCK_OPENER[0]}" || answer=none
    case $answer in
    open)
        if [ "$2" = rw ]; then
            exec 8<>"/proc/$KESTROVA_LOCK_OPENER_PID/fd/$fd" && lock_file_state=open
        else
            exec 8<"/proc/$KESTROVA_LOCK_OPENER_PID/fd/$fd" && lock_file_state=open
        fi
        ;;
    held) lock_file_state=held ;;
    *) lock_file_problem=$fd ;;
    esac
    fd=${KESTROVA_LOCK_OPENER[1]}
    exec {fd}>&-
    wait "$KESTROVA_LOCK_OPENER_PID" || true
}

# Holds the lock of the folder's lock file on descriptor 8: 0 when held, or in mode r when there
# is no such file to hold; 75 when another process holds it; 1 when it cannot be locked. A
# descriptor 8 of that file inherited from a caller holds it already.
hold_lock_file() {
    local file=$1/.kestrova.lock mode=$2 locked=0
    if ! [ /proc/self/fd/8 -ef "$file" ]; then
        open_lock_file "$file" "$mode"
        case $lock_file_state in
        held) return 75 ;;
        none) [ "$mode" = r ] && return 0 || return 1 ;;
        esac
    fi
    flock -n -E 75 8 2>/dev/null || locked=$?
    if [ $locked -ne 0 ] && [ $locked -ne 75 ]; then
        exec 8<&-
        lock_file_problem="its lock file takes no lock either"
        [ "$mode" = r ] && return 0
    fi
    return $locked
}

# Takes the lock a running copy of the program holds on its folder (a flock on the folder
# itself), on descriptor 9, and the lock of the folder's lock file on descriptor 8, for as long as
# the calling shell runs or until release_program_folder. The folder is made first when it is new.
# Descriptors inherited from a caller that holds this folder's locks (scripts/run around `cmake
# --install`) share them: a lock on the same open file is granted again.
lock_program_folder() {
    local folder=$1 folder_lock=0 file_lock=0
    mkdir -p -- "$folder" || return 1
    if ! [ /proc/self/fd/9 -ef "$folder" ]; then
        exec 9<"$folder" || return 1
    fi
    flock -n -E 75 9 2>/dev/null || folder_lock=$?
    if [ $folder_lock -eq 0 ]; then
        hold_lock_file "$folder" r || file_lock=$?
    elif [ $folder_lock -ne 75 ]; then
        # The folder takes no lock: its lock file stands in, as in the program.
        hold_lock_file "$folder" rw || file_lock=$?
    fi
    if [ $folder_lock -eq 75 ] || [ $file_lock -eq 75 ]; then
        exec 9<&- 8<&-
        echo "Kestrova is running from $folder: close it, then install again." >&2
        return 1
    fi
    # A folder that takes no lock at all is installed into, as the program runs there, but the
    # player is told.
    if [ $folder_lock -ne 0 ] && [ $file_lock -ne 0 ]; then
        echo "kestrova install: $folder cannot be locked${lock_file_problem:+ ($lock_file_problem)}, so a copy of the program running from it cannot be noticed" >&2
    fi
}

# Lets the locks go: the program started next takes them itself.
release_program_folder() {
    exec 9<&- 8<&-
}
