/* SPDX-FileCopyrightText: Quorvane developers
 * SPDX-License-Identifier: GPL-3.0-or-later */

/* write_bytes FILE
 * The floor of a command line run as a process: the least a C program does
 * to write the same bytes to its standard output. It reads them from FILE
 * first, in one read (a few microseconds of a run of about a millisecond),
 * then writes them in one write. */
#include <fcntl.h>
#include <unistd.h>

static char bytes[1 << 22];

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    int in = open(argv[1], O_RDONLY);
    if (in < 0)
        return 1;
    ssize_t n = read(in, bytes, sizeof bytes);
    close(in);
    if (n < 0)
        return 1;
    for (ssize_t done = 0; done < n;) {
        ssize_t w = write(1, bytes + done, (size_t)(n - done));
        if (w <= 0)
            return 1;
        done += w;
    }
    return 0;
}
