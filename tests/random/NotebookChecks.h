// TNotebookChecks: the lab notebook as random use writes it, each entry checked as it is made against the
// reports of the items it names at that moment: its time is the clock's, and a reading, a probe's value or
// a tube's observation is what the item shows or holds then.
#pragma once

#include <string>

class TChildForm;
class TNotebook;

class TNotebookChecks {
public:
    // Listens to the window's notebook, unless it already does; a window listened to before goes on being
    // checked while it lives.
    void Watch(TChildForm& form);
    // The first entry that disagreed, or empty.
    const std::string& Problem() const { return FProblem; }

private:
    void Check(const TChildForm& form, int index);

    const TNotebook* FNotebook = nullptr;
    std::string FProblem;
};
