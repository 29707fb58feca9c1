// The logic side of a modal dialog: its template, its handlers, and the host it talks to.
#pragma once

#include <cassert>

#include "platform/DialogHost.h"
#include "platform/DialogTemplate.h"

namespace velmo {

class CDialog {
  public:
    explicit CDialog(const DialogTemplate& dialogTemplate) : template_(dialogTemplate) {}
    virtual ~CDialog() = default;
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    const DialogTemplate& Template() const { return template_; }

    // The host attaches itself before OnInitDialog and detaches after the dialog ended.
    void AttachHost(IDialogHost* host) { host_ = host; }
    IDialogHost& Host() {
        assert(host_);
        return *host_;
    }

    // Runs once the controls exist, before the dialog shows.
    virtual bool OnInitDialog() { return true; }
    // OK button (id 1) and Enter on the default button.
    virtual void OnOK() { EndDialog(IDOK); }
    // Cancel button (id 2), Escape and the close box.
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    // Any other button, check box or radio button clicked.
    virtual void OnCommand(int /*controlId*/) {}
    virtual void OnPaint() {}
    virtual void OnDestroy() {}

    void EndDialog(int result) { Host().EndDialog(result); }

  private:
    const DialogTemplate& template_;
    IDialogHost* host_ = nullptr;
};

}  // namespace velmo
