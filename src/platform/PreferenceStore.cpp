/*
 * Lets nested scopes share one transaction through the store's inTransaction_ flag, which only the
 * outermost scope changes.
 */
#include "platform/PreferenceStore.h"

namespace platform {

PreferenceTransaction::PreferenceTransaction(PreferenceStore& store)
    : store_(store), outermost_(!store.inTransaction_) {
    if (!outermost_) return;
    store_.BeginTransaction();
    // Set only after the start succeeded, so a throw leaves the flag clear.
    store_.inTransaction_ = true;
}

PreferenceTransaction::~PreferenceTransaction() {
    if (finished_ || !outermost_) return;
    store_.inTransaction_ = false;
    store_.RollbackTransaction();
}

void PreferenceTransaction::Commit() {
    if (finished_) return;
    // Marked before the store commits, so the destructor does not roll back after a throwing
    // commit.
    finished_ = true;
    if (!outermost_) return;
    store_.inTransaction_ = false;
    store_.CommitTransaction();
}

}  // namespace platform
