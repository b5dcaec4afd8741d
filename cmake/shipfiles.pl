# The installer's file work, a whole list of files in one process:
#   plan SOURCE TARGET ...             a line for each pair whose target is missing, not a file, or
#                                      holds other bytes: its index, a tab and what to do: "write",
#                                      "folder" (a folder stands there), or "kept" (it is there) or
#                                      "absent" (it is not) with a tab and why it cannot be written
#   differ SOURCE TARGET ...           prints the index of each pair whose target differs
#   copy SOURCE TEMPORARY MODE TARGET ...   writes each source to its new temporary, checked
#   replace TEMPORARY TARGET ...       renames each temporary over its target in order, the last
#                                      only once the others are on the disk; every file replaced
#                                      is kept beside its target until the last is in place, and
#                                      on any failure each one is put back
#
# KESTROVA_INSTALL_FAULT, for the installer's tests only: "copy:NAME" changes a byte of the copy
# for the target whose path ends in /NAME, "rename:NAME" makes the rename of that copy over its
# target fail as a refusal of the system would.
use strict;
use warnings;
use Errno qw(EPERM);
use Fcntl qw(O_WRONLY O_CREAT O_EXCL O_NOFOLLOW);

my $what = shift @ARGV;
my $width = { plan => 2, differ => 2, copy => 4, replace => 2 }->{$what}
  or die "shipfiles: unknown $what\n";
my @rows;
push @rows, [ splice(@ARGV, 0, $width) ] while @ARGV;

my ($fault_step, $fault_name) = ($ENV{KESTROVA_INSTALL_FAULT} // '') =~ /^(copy|rename):(.+)$/s;

sub fault {
    my ($step, $target) = @_;
    return defined $fault_step && $fault_step eq $step && $target =~ m{/\Q$fault_name\E$};
}

sub rename_copy {
    my ($temporary, $target) = @_;
    if (fault('rename', $target)) {
        $! = EPERM;
        return 0;
    }
    return rename($temporary, $target);
}

sub same {
    my ($source, $target) = @_;
    open(my $a, '<:raw', $source) or die "kestrova install: cannot read $source: $!\n";
    return 0 unless -f $target && open(my $b, '<:raw', $target);
    return 0 unless -s $a == -s $b;
    while (1) {
        my $got = sysread($a, my $x, 1 << 16);
        defined $got or die "kestrova install: cannot read $source: $!\n";
        defined sysread($b, my $y, 1 << 16) or return 0;
        return 0 unless $x eq $y;
        return 1 if $got == 0;
    }
}

# Where a replaced file waits until the install is complete.
sub backup_of {
    my ($target) = @_;
    $target =~ m{^(.*/)?([^/]*)$};
    return ($1 // '') . ".$2.kestrova-old";
}

sub folder_of {
    my ($path) = @_;
    return $path =~ m{^(.*)/[^/]*$} ? ($1 eq '' ? '/' : $1) : '.';
}

# The flags no rename gets past, for root neither: immutable and append-only.
sub unchangeable {
    my ($path) = @_;
    open(my $f, '<', $path) or return 0;
    my $flags = pack('L!', 0);
    my $get_flags = 0x80006601 | (length($flags) << 16);    # FS_IOC_GETFLAGS
    return ioctl($f, $get_flags, $flags) && (unpack('L!', $flags) & 0x30);
}

my %folder_reason;

# Why no file can be made or replaced in a folder, or '' when one can.
sub folder_reason {
    my ($folder) = @_;
    return $folder_reason{$folder} //= do {
        use filetest 'access';
        if (-w $folder && -x $folder) {
            '';
        } elsif (unchangeable($folder)) {
            "its folder $folder is marked immutable";
        } else {
            "its folder $folder is read-only";
        }
    };
}

# Why a target that differs cannot be written, or '' when it can. The mode bits count for root
# too; an unchangeable file, and another user's in a folder with the sticky bit, refuse a rename.
sub obstacle {
    my ($target) = @_;
    my $folder = folder_of($target);
    if (my @st = lstat $target) {
        return 'folder' if -d _;
        if (-f _) {
            return 'it is read-only' unless $st[2] & 0200;
            return 'it is marked immutable or append-only' if unchangeable($target);
        }
        if ($> != 0 && $st[4] != $>) {
            my @in = stat $folder;
            return "it is another user's, and its folder $folder lets only a file's owner replace it"
              if @in && ($in[2] & 01000) && $in[4] != $>;
        }
    } else {
        $folder = folder_of($folder) while !-d $folder && folder_of($folder) ne $folder;
    }
    return folder_reason($folder);
}

sub plan {
    my ($i, $source, $target) = @_;
    # What a killed install left beside a target it had already replaced.
    my $left = backup_of($target);
    unlink $left if -e $target && -f $left && !-l $left;
    return if same($source, $target);
    my $why = obstacle($target);
    if ($why eq '') {
        print "$i\twrite\n";
    } elsif ($why eq 'folder') {
        print "$i\tfolder\n";
    } else {
        print "$i\t", (-e $target || -l $target ? 'kept' : 'absent'), "\t$why\n";
    }
}

sub copy {
    my ($source, $temporary, $mode, $target) = @_;
    my $failed = "kestrova install: could not write $target";
    my $spoil = fault('copy', $target);
    open(my $in, '<:raw', $source) or die "kestrova install: cannot read $source: $!\n";
    unlink $temporary;
    sysopen(my $out, $temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600) or die "$failed: $!\n";
    while (1) {
        my $got = sysread($in, my $chunk, 1 << 16);
        defined $got or die "kestrova install: cannot read $source: $!\n";
        if ($spoil) {
            $chunk = $got ? (chr(ord($chunk) ^ 1) . substr($chunk, 1)) : "\0";
            $got = length $chunk;
            $spoil = 0;
        }
        last if $got == 0;
        for (my $done = 0; $done < $got;) {
            my $put = syswrite($out, $chunk, $got - $done, $done);
            defined $put or die "$failed: $!\n";
            $done += $put;
        }
    }
    close($out) or die "$failed: $!\n";
    chmod(oct($mode), $temporary) or die "$failed: $!\n";
}

sub sync_folders {
    for my $folder (@_) {
        my $f;
        open($f, '<', $folder) && $f->sync
          or return "kestrova install: could not write the files to the disk: $!";
    }
    return '';
}

# What puts the folder back as it was, the latest step last.
my @undo;

sub put_back {
    my $whole = 1;
    for my $step (reverse @undo) {
        my ($how, $from, $to) = @$step;
        if ($how eq 'rename') {
            next if rename($from, $to);
            print STDERR "kestrova install: could not put back $to: $!\n";
        } else {
            # A backup that stays is no harm: the next install takes it away.
            next if unlink($from) || $how eq 'drop';
            print STDERR "kestrova install: could not take away $from: $!\n";
        }
        $whole = 0;
    }
    return $whole;
}

# Renames a copy over its target. The target's file stays beside it under its backup name: a
# link where the system allows one, else the file itself, moved aside just before.
sub replace {
    my ($temporary, $target) = @_;
    my $failed = "kestrova install: could not replace $target";
    my $backup = backup_of($target);
    if (!lstat $target) {
        return "kestrova install: could not add $target: $!" unless rename_copy($temporary, $target);
        push @undo, [ 'unlink', $target ];
        return '';
    }
    # What a killed install left: the target is whole.
    unlink $backup;
    if (link($target, $backup)) {
        push @undo, [ 'drop', $backup ];
    } elsif (rename($target, $backup)) {
        push @undo, [ 'rename', $backup, $target ];
    } else {
        return "$failed: $!";
    }
    return "$failed: $!" unless rename_copy($temporary, $target);
    $undo[-1] = [ 'rename', $backup, $target ];
    return '';
}

sub replace_all {
    my %seen;
    my @folders = grep { !$seen{$_}++ } map { folder_of($_->[1]) } @rows;
    my $why = '';
    for my $i (0 .. $#rows) {
        $why = sync_folders(@folders) if $i == $#rows && $i > 0;
        $why ||= replace(@{ $rows[$i] });
        last if $why;
    }
    $why ||= sync_folders(@folders);
    if ($why) {
        print STDERR "$why\n";
        my $whole = put_back();
        sync_folders(@folders);
        exit($whole ? 1 : 2);
    }
    unlink map { backup_of($_->[1]) } @rows;
    print "-- Installing: $_->[1]\n" for @rows;
}

if ($what eq 'replace') {
    replace_all();
    exit 0;
}
for my $i (0 .. $#rows) {
    my @row = @{ $rows[$i] };
    if ($what eq 'plan') {
        plan($i, @row);
    } elsif ($what eq 'differ') {
        print "$i\n" unless same(@row);
    } else {
        copy(@row);
    }
}
