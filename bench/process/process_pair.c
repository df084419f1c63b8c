/* SPDX-FileCopyrightText: Quorvane developers
 * SPDX-License-Identifier: GPL-3.0-or-later */

/* process_pair RUNS NAME -- PROGRAM ARGS... -- FLOOR ARGS...
 * Runs a program of the project and its floor as whole processes, in turns,
 * RUNS times each after one unmeasured run of each (the libraries come into
 * the page cache), their standard output to /dev/null. Each run's wall time
 * is taken around fork and wait, its CPU time (user and system) and largest
 * resident set from wait4's resource use, which counts CPU time in
 * nanoseconds. Prints one line per figure with the two medians and their
 * ratio, tab-separated: "NAME\tFIGURE\tPROJECT\tFLOOR\tRATIO". */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

struct Figures {
    double wall_ms, cpu_ms, peak_mb;
};

static int RunOnce(char** argv, struct Figures* f) {
    struct timespec t0, t1;
    clock_gettime(CLOCK_MONOTONIC, &t0);
    pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, 1);
            dup2(null, 2);
        }
        execv(argv[0], argv);
        _exit(127);
    }
    int status = 0;
    struct rusage use;
    if (wait4(pid, &status, 0, &use) != pid)
        return -1;
    clock_gettime(CLOCK_MONOTONIC, &t1);
    f->wall_ms = (double)(t1.tv_sec - t0.tv_sec) * 1e3 + (double)(t1.tv_nsec - t0.tv_nsec) / 1e6;
    f->cpu_ms = (double)(use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1e3 +
                (double)(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e3;
    f->peak_mb = (double)use.ru_maxrss / 1024.0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : -1;
}

static int Less(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

static double Median(double* v, int n) {
    qsort(v, (size_t)n, sizeof *v, Less);
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int main(int argc, char** argv) {
    if (argc < 6 || strcmp(argv[3], "--") != 0) {
        fprintf(stderr, "usage: process_pair RUNS NAME -- PROGRAM ARGS... -- FLOOR ARGS...\n");
        return 2;
    }
    const int runs = atoi(argv[1]);
    const char* name = argv[2];
    char** program = argv + 4;
    char** floor = NULL;
    for (int k = 4; k < argc; ++k)
        if (strcmp(argv[k], "--") == 0) {
            argv[k] = NULL;
            floor = argv + k + 1;
            break;
        }
    if (runs < 1 || !floor || !floor[0]) {
        fprintf(stderr, "process_pair: need RUNS >= 1 and two programs\n");
        return 2;
    }
    double* v = calloc((size_t)runs * 6, sizeof *v);
    if (!v)
        return 1;
    struct Figures f;
    if (RunOnce(program, &f) != 0 || RunOnce(floor, &f) != 0) {
        fprintf(stderr, "process_pair: %s or %s failed\n", program[0], floor[0]);
        return 1;
    }
    for (int r = 0; r < runs; ++r) {
        for (int which = 0; which < 2; ++which) {
            if (RunOnce(which ? floor : program, &f) != 0)
                return 1;
            v[(which * 3 + 0) * runs + r] = f.wall_ms;
            v[(which * 3 + 1) * runs + r] = f.cpu_ms;
            v[(which * 3 + 2) * runs + r] = f.peak_mb;
        }
    }
    static const char* const kFigures[] = {"wall ms", "CPU ms", "peak MB"};
    for (int k = 0; k < 3; ++k) {
        const double p = Median(v + k * runs, runs), q = Median(v + (3 + k) * runs, runs);
        printf("%s\t%s\t%.3f\t%.3f\t%.3f\n", name, kFigures[k], p, q, p / q);
    }
    free(v);
    return 0;
}
