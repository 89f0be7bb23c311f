// Instructions between calls of bench_mark() in a program run by qemu's
// user-mode emulator: every second call ends a measured stretch, whose
// count goes to the file named by out=PATH, one a line.
#include <inttypes.h>
#include <stdio.h>
#include <string.h>

typedef uint64_t qemu_plugin_id_t;
struct qemu_info_t;
struct qemu_plugin_tb;
struct qemu_plugin_insn;

void qemu_plugin_register_vcpu_tb_trans_cb(qemu_plugin_id_t, void (*)(qemu_plugin_id_t, struct qemu_plugin_tb*));
void qemu_plugin_register_vcpu_tb_exec_cb(struct qemu_plugin_tb*, void (*)(unsigned, void*), int flags, void*);
void qemu_plugin_register_vcpu_tb_exec_inline(struct qemu_plugin_tb*, int op, void* ptr, uint64_t imm);
void qemu_plugin_register_atexit_cb(qemu_plugin_id_t, void (*)(qemu_plugin_id_t, void*), void*);
size_t qemu_plugin_tb_n_insns(const struct qemu_plugin_tb*);
struct qemu_plugin_insn* qemu_plugin_tb_get_insn(const struct qemu_plugin_tb*, size_t);
const char* qemu_plugin_insn_symbol(const struct qemu_plugin_insn*);

__attribute__((visibility("default"))) int qemu_plugin_version = 1;

// executed grows for the whole run and is not reset; a stretch is the difference between two
// readings of it.
static uint64_t executed, atStart;
static int on;
static FILE* out;

// The first call finds on at 0 and only opens a stretch; the next writes its count and closes it.
// With executed at 1000 and then 1500, the second call writes 500.
static void marked(unsigned vcpu, void* data) {
    (void)vcpu, (void)data;
    if (on) fprintf(out, "%" PRIu64 "\n", executed - atStart);
    on = !on;
    atStart = executed;
}

static void translated(qemu_plugin_id_t id, struct qemu_plugin_tb* tb) {
    (void)id;
    // Only the block's first instruction is looked up. That is enough because a call ends a block,
    // so the entry of bench_mark() begins a new one.
    const char* name = qemu_plugin_insn_symbol(qemu_plugin_tb_get_insn(tb, 0));
    if (name && strcmp(name, "bench_mark") == 0) qemu_plugin_register_vcpu_tb_exec_cb(tb, marked, 0, NULL);
    // Translation happens once but a block may run many times, so its length is added at each
    // execution rather than here.
    qemu_plugin_register_vcpu_tb_exec_inline(tb, 0, &executed, qemu_plugin_tb_n_insns(tb));
}

static void finished(qemu_plugin_id_t id, void* data) {
    (void)id, (void)data;
    fclose(out);
}

__attribute__((visibility("default"))) int qemu_plugin_install(qemu_plugin_id_t id, const struct qemu_info_t* info,
                                                               int argc, char** argv) {
    (void)info;
    for (int i = 0; i < argc; i++)
        if (strncmp(argv[i], "out=", 4) == 0) out = fopen(argv[i] + 4, "w");
    // Refusing to load without an open file lets marked() and finished() use out unchecked.
    if (!out) return 1;
    qemu_plugin_register_vcpu_tb_trans_cb(id, translated);
    qemu_plugin_register_atexit_cb(id, finished, NULL);
    return 0;
}
