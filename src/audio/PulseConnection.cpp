// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PulseConnection.h"

#include "PulseProperties.h"

#include <QObject>

#include <pulse/context.h>
#include <pulse/mainloop-api.h>
#include <pulse/thread-mainloop.h>

#include <pulse/operation.h>

#include <chrono>
#include <condition_variable>
#include <utility>

namespace sonaveld {

PulseConnection::PulseConnection(const char* name)
    : m_name(name), m_guiReceiver(std::make_unique<QObject>()), m_loop(pa_threaded_mainloop_new())
{
}

PulseConnection::~PulseConnection()
{
    if (!m_loop)
        return;
    std::call_once(m_started, [] {}); // no thread may start from here on
    if (m_running) {
        pa_threaded_mainloop_lock(m_loop);
        m_closing = true; // a connect still scheduled on the server's thread does nothing now
        m_pending.clear();
        drain();
        if (m_context) {
            pa_context_set_state_callback(m_context, nullptr, nullptr);
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
            m_context = nullptr;
        }
        pa_threaded_mainloop_unlock(m_loop);
        pa_threaded_mainloop_stop(m_loop); // unlocked: stop joins the thread
    }
    pa_threaded_mainloop_free(m_loop);
}

void PulseConnection::drain()
{
    // What was asked for last (a volume set just before the window closed, a stream's end) may
    // still wait in libpulse's queue, unsent: closing the connection now would drop it. The
    // server's answers to all of it are waited for, briefly: a server that does not answer
    // must not hold up the program's end.
    constexpr auto DrainTimeout = std::chrono::milliseconds(250);
    if (!m_context || pa_context_get_state(m_context) != PA_CONTEXT_READY)
        return;
    struct Drained
    {
        std::mutex mutex;
        std::condition_variable answered;
        bool done = false;
    } drained;
    pa_operation* operation = pa_context_drain(
        m_context,
        [](pa_context*, void* data) {
            auto* d = static_cast<Drained*>(data);
            std::lock_guard lock(d->mutex);
            d->done = true;
            d->answered.notify_one();
        },
        &drained);
    if (!operation)
        return; // nothing on its way
    pa_threaded_mainloop_unlock(m_loop);
    {
        std::unique_lock lock(drained.mutex);
        drained.answered.wait_for(lock, DrainTimeout, [&] { return drained.done; });
    }
    pa_threaded_mainloop_lock(m_loop);
    if (pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
        pa_operation_cancel(operation); // no callback after this
    pa_operation_unref(operation);
}

void PulseConnection::submit(Request request)
{
    if (!m_loop) { // out of memory at construction: as if there were no server
        request(nullptr);
        return;
    }
    std::call_once(m_started, [this] { m_running = pa_threaded_mainloop_start(m_loop) == 0; });
    if (!m_running) {
        request(nullptr);
        return;
    }
    Lock lock(*this);
    m_pending.push_back(std::move(request));
    const pa_context_state_t state =
        m_context ? pa_context_get_state(m_context) : PA_CONTEXT_FAILED;
    if (state == PA_CONTEXT_READY)
        runPending(m_context);
    else if (!PA_CONTEXT_IS_GOOD(state))
        scheduleConnect(); // none yet, or the server went away: try again now
    // else still connecting: the state callback runs the queue
}

void PulseConnection::postToGui(std::function<void()> work)
{
    QMetaObject::invokeMethod(m_guiReceiver.get(), std::move(work), Qt::QueuedConnection);
}

void PulseConnection::scheduleConnect()
{
    if (pa_threaded_mainloop_in_thread(m_loop)) {
        connect();
        return;
    }
    if (m_connectScheduled)
        return;
    // Opening a context reads the client configuration and may ask the X server where the
    // sound server is: that belongs on the server's thread, not on the caller's (the GUI).
    m_connectScheduled = true;
    pa_mainloop_api_once(
        pa_threaded_mainloop_get_api(m_loop),
        [](pa_mainloop_api*, void* self) {
            auto* connection = static_cast<PulseConnection*>(self);
            connection->m_connectScheduled = false;
            if (!connection->m_closing)
                connection->connect();
        },
        this);
}

void PulseConnection::connect()
{
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    m_context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_loop), m_name,
                                             clientProperties().get());
    if (!m_context) {
        runPending(nullptr);
        return;
    }
    pa_context_set_state_callback(m_context, &PulseConnection::onContextState, this);
    // No autospawn: a missing server is an answer ("nothing plays"), not a reason to start one.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        // Refused before it began (it may be left unconnected): the next request starts anew.
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_unref(m_context);
        m_context = nullptr;
        runPending(nullptr);
    }
}

void PulseConnection::onContextState(pa_context* context, void* self)
{
    auto* connection = static_cast<PulseConnection*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        connection->runPending(context);
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        // Kept until the next request replaces it: freeing a context inside its own callback
        // is not allowed.
        connection->runPending(nullptr);
        break;
    default:
        break;
    }
}

void PulseConnection::runPending(pa_context* context)
{
    if (m_draining)
        return; // a request submitted more; the loop below picks it up in order
    m_draining = true;
    while (!m_pending.empty()) {
        std::vector<Request> batch;
        batch.swap(m_pending);
        for (Request& request : batch)
            request(context);
    }
    m_draining = false;
}

PulseConnection::Lock::Lock(PulseConnection& connection)
    : m_loop(connection.m_loop && !pa_threaded_mainloop_in_thread(connection.m_loop)
                 ? connection.m_loop
                 : nullptr)
{
    if (m_loop)
        pa_threaded_mainloop_lock(m_loop);
}

PulseConnection::Lock::~Lock()
{
    if (m_loop)
        pa_threaded_mainloop_unlock(m_loop);
}

} // namespace sonaveld
