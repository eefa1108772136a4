// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

struct pa_context;
struct pa_threaded_mainloop;

class QObject;

namespace sonaveld {

/// The program's one connection to the sound server (libpulse), shared by the tone player and
/// the device volume.
///
/// libpulse runs on its own thread (a pa_threaded_mainloop); every server callback runs there,
/// with the loop lock held. Nothing here ever waits for the server: a request runs at once when
/// the connection is ready, otherwise it is queued and the connection is opened (or reopened,
/// after the server went away) without waiting. The connection never gives up for good: a
/// server that is absent or restarted is tried again on the next request.
///
/// Threads: construct and destroy on the GUI thread. submit(), postToGui() and Lock may be used
/// on any thread, including inside server callbacks.
class PulseConnection
{
public:
    /// Work that needs the server. Runs with the loop lock held, either at once on the thread
    /// that called submit() (the connection was ready) or later on the server's thread (it had
    /// to connect first). `context` is ready, or null when the server could not be reached: the
    /// request must then only give up (report "nothing", release what it holds).
    /// A request must not block: issue non-blocking libpulse calls and return; their callbacks
    /// run later on the server's thread.
    using Request = std::function<void(pa_context* context)>;

    /// Creates nothing yet: the server thread and the connection start with the first request.
    /// `name` is the client name the server shows.
    explicit PulseConnection(const char* name = "Guitar Sonaveld");

    /// Closes the connection and ends the server thread. Every user (streams, pending
    /// operations) must be gone before; requests still queued are dropped unrun. What was sent
    /// reaches the server first (waited for briefly, at most a quarter of a second).
    ~PulseConnection();

    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    /// Runs `request` with a ready context, connecting first if needed (see Request). Requests
    /// run in the order they were submitted. Returns at once.
    void submit(Request request);

    /// Runs `work` later on the GUI thread (queued), or never if this connection is destroyed
    /// first. This is how server callbacks hand plain values back; `work` must not capture
    /// libpulse objects. Safe on any thread; allocates, so not for the real-time write path.
    void postToGui(std::function<void()> work);

    /// Holds the loop lock for the lifetime of the object, so that libpulse objects created by
    /// requests (streams, operations) can be touched from another thread, e.g. torn down by
    /// their owner's destructor on the GUI thread. Hold it briefly and never wait under it.
    /// Recursive; on the server's own thread it is a no-op (callbacks run with the lock held).
    class Lock
    {
    public:
        explicit Lock(PulseConnection& connection);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        pa_threaded_mainloop* m_loop = nullptr;
    };

private:
    static void onContextState(pa_context* context, void* self);
    void scheduleConnect();
    void connect();
    void runPending(pa_context* context);
    void drain(); // with the loop lock held

    const char* m_name;
    std::unique_ptr<QObject> m_guiReceiver; // lives on the GUI thread, target of postToGui()
    pa_threaded_mainloop* m_loop;           // its thread starts with the first request
    std::once_flag m_started;
    bool m_running = false; // the loop's thread runs; set once, in m_started
    // Guarded by the loop lock:
    pa_context* m_context = nullptr;
    std::vector<Request> m_pending;
    bool m_draining = false;
    bool m_connectScheduled = false; // a connect waits to run on the server's thread
    bool m_closing = false;          // the destructor has begun
};

} // namespace sonaveld
