#include "GuiBench.h"

#include <gtk/gtk.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/window.h>

namespace bench {

DrawWatch::DrawWatch(wxWindow* window) : m_widget(window->GetHandle()) {
  // Before and after the widget's own handler, which draws its children too.
  m_beginHandler = g_signal_connect(G_OBJECT(m_widget), "draw", G_CALLBACK(&DrawWatch::OnDrawBegin), this);
  m_handler = g_signal_connect_after(G_OBJECT(m_widget), "draw", G_CALLBACK(&DrawWatch::OnDraw), this);
}

DrawWatch::~DrawWatch() {
  if (m_widget && GTK_IS_WIDGET(m_widget)) {
    g_signal_handler_disconnect(G_OBJECT(m_widget), m_beginHandler);
    g_signal_handler_disconnect(G_OBJECT(m_widget), m_handler);
  }
}

int DrawWatch::OnDrawBegin(void*, void*, void* self) {
  static_cast<DrawWatch*>(self)->m_begin = Clock::now();
  return FALSE;
}

void DrawWatch::OnDraw(void*, void*, void* self) {
  auto* watch = static_cast<DrawWatch*>(self);
  ++watch->m_draws;
  watch->m_end = Clock::now();
  watch->m_drawing += watch->m_end - watch->m_begin;
}

bool DrawWatch::WaitForDrawAfter(int draws, std::chrono::milliseconds limit) const {
  return RunUntil([&] { return m_draws > draws; }, limit);
}

bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  const auto end = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() > end || !loop) return false;
    // Queued events and idle handlers run between events, as they do in the application's own
    // loop. This loop runs inside a queued call, where the toolkit's idle step that would
    // handle events queued from other threads does not always come again.
    wxTheApp->ProcessPendingEvents();
    if (!loop->Pending()) wxTheApp->ProcessIdle();
    loop->DispatchTimeout(5);
  }
  return true;
}

void Settle(std::chrono::milliseconds quiet) {
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  if (!loop) return;
  auto calm = Clock::now();
  const auto end = calm + std::chrono::seconds(10);
  while (Clock::now() - calm < quiet && Clock::now() < end) {
    bool busy = false;
    while (loop->Pending()) {
      loop->Dispatch();
      busy = true;
    }
    busy = wxTheApp->ProcessIdle() || busy;
    if (busy) calm = Clock::now();
    loop->DispatchTimeout(10);
  }
}

}  // namespace bench
