// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PulseSoundCapture.h"

#include "Detector.h"
#include "PitchHandOff.h"
#include "PulseConnection.h"
#include "PulseEndingStreams.h"
#include "PulseProperties.h"

#include <QCoreApplication>
#include <QTimer>

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/operation.h>
#include <pulse/stream.h>
#include <pulse/subscribe.h>
#include <pulse/timeval.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <utility>

namespace sonaveld {

namespace {

// How often the server hands over what was recorded: the needle's delay, and 100 wake-ups a
// second of libpulse's thread.
constexpr pa_usec_t kFragment = 10 * PA_USEC_PER_MSEC;
// A source rate outside this is not one to analyse at; the server converts to this instead.
constexpr uint32_t kFallbackRate = 48000;

// Drops the operation a slot tracks: cancelled, its callback never runs.
void cancel(pa_operation*& slot)
{
    if (!slot)
        return;
    pa_operation_cancel(slot);
    pa_operation_unref(slot);
    slot = nullptr;
}

// Whether the operation a slot tracks is still on its way (one the server's end cancelled is
// not: its callback will never come).
bool running(pa_operation*& slot)
{
    if (slot && pa_operation_get_state(slot) != PA_OPERATION_RUNNING) {
        pa_operation_unref(slot);
        slot = nullptr;
    }
    return slot != nullptr;
}

void finish(pa_operation*& slot)
{
    if (slot) {
        pa_operation_unref(slot);
        slot = nullptr;
    }
}

} // namespace

// Touched with the loop lock held: on the server's thread in callbacks and requests, or on the
// GUI thread inside submit() and the destructor. `owner` and the posted reports are the GUI
// thread's.
struct PulseSoundCapture::Listener : std::enable_shared_from_this<Listener>
{
    Listener(PulseConnection& server, PitchHandOff& pitches, PulseSoundCapture* capture)
        : connection(server), handOff(pitches), owner(capture)
    {
    }

    // Number of the newest start, retry or stop (written on the GUI thread): an older request
    // does nothing, and a status reported before it is not shown.
    std::atomic<quint64> session{0};

    PulseConnection& connection;
    PitchHandOff& handOff;
    PulseSoundCapture* owner; // GUI thread only; null once the capture is gone

    bool wanted = false;
    bool heardSource = false;      // a source was listened to: its loss is "gone", not "none"
    pa_context* watched = nullptr; // the context whose source events we get (referenced)
    pa_stream* stream = nullptr;
    bool streamReady = false;         // it has been ready: its end is not a refusal to start
    PulseEndingStreams ending;        // streams ended, some perhaps still being created
    pa_operation* lookup = nullptr;   // finding the default source
    pa_operation* describe = nullptr; // finding the description of the source listened to
    QString source;                   // its description
    std::unique_ptr<pitch::Detector> detector;

    void report(Status status, const QString& description = {})
    {
        connection.postToGui(
            [weak = weak_from_this(), number = session.load(), status, description] {
                const std::shared_ptr<Listener> self = weak.lock();
                if (self && self->owner)
                    self->owner->statusArrived(number, status, description);
            });
    }

    // Listens on the default source, if not already: every call ends in a report.
    void listen(pa_context* context)
    {
        if (!context) {
            report(Status::ServerGone);
            return;
        }
        watch(context);
        if (stream) {
            if (pa_stream_get_state(stream) == PA_STREAM_READY)
                report(Status::Listening, source);
            return; // else its state change reports
        }
        if (running(lookup))
            return; // its answer reports
        lookup = pa_context_get_server_info(context, &Listener::onServerInfo, this);
        if (!lookup)
            report(Status::ServerGone);
    }

    void reportMissing() { report(heardSource ? Status::SourceGone : Status::NoSource); }

    // Source events of `context` from now on: a source that appears, or a new default.
    void watch(pa_context* context)
    {
        if (context == watched)
            return;
        unwatch();
        watched = pa_context_ref(context);
        pa_context_set_subscribe_callback(context, &Listener::onEvent, this);
        if (pa_operation* subscribe = pa_context_subscribe(
                context,
                pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SERVER),
                nullptr, nullptr))
            pa_operation_unref(subscribe);
    }

    void unwatch()
    {
        if (!watched)
            return;
        pa_context_set_subscribe_callback(watched, nullptr, nullptr);
        if (pa_context_get_state(watched) == PA_CONTEXT_READY)
            if (pa_operation* none =
                    pa_context_subscribe(watched, PA_SUBSCRIPTION_MASK_NULL, nullptr, nullptr))
                pa_operation_unref(none);
        pa_context_unref(watched);
        watched = nullptr;
    }

    void open(pa_context* context, uint32_t sourceRate, const QString& description)
    {
        const uint32_t rate =
            sourceRate >= 8000 && sourceRate <= 192000 ? sourceRate : kFallbackRate;
        const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, rate, 1};
        detector = std::make_unique<pitch::Detector>(double(rate));
        // The sound settings list the stream by this name, in the user's language.
        const QByteArray name =
            QCoreApplication::translate("PulseSoundCapture", "Tuning meter").toUtf8();
        stream = pa_stream_new_with_proplist(context, name.constData(), &spec, nullptr,
                                             listeningProperties().get());
        if (!stream) {
            report(Status::ServerGone);
            return;
        }
        source = description;
        streamReady = false;
        pa_stream_set_state_callback(stream, &Listener::onState, this);
        pa_stream_set_read_callback(stream, &Listener::onRead, this);
        pa_stream_set_moved_callback(stream, &Listener::onMoved, this);
        pa_buffer_attr buffer;
        buffer.maxlength = uint32_t(-1);
        buffer.tlength = uint32_t(-1);
        buffer.prebuf = uint32_t(-1);
        buffer.minreq = uint32_t(-1);
        buffer.fragsize = uint32_t(pa_usec_to_bytes(kFragment, &spec));
        // No device named: the stream goes to the default source and follows it.
        if (pa_stream_connect_record(stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY) < 0) {
            end();
            reportMissing();
        }
    }

    // Ends the stream; one the server is still creating is ended as soon as it exists.
    void end()
    {
        cancel(describe);
        ending.end(std::exchange(stream, nullptr));
    }

    void stop()
    {
        wanted = false;
        heardSource = false;
        cancel(lookup);
        end();
        unwatch();
    }

    // On destruction: the connection ends with this object, and with it what the server still
    // holds of these streams.
    void release()
    {
        stop();
        ending.release();
    }

    void describeSource(pa_stream* target)
    {
        cancel(describe);
        describe = pa_context_get_source_info_by_index(pa_stream_get_context(target),
                                                       pa_stream_get_device_index(target),
                                                       &Listener::onDescription, this);
        if (!describe)
            report(Status::Listening, source);
    }

    static void onServerInfo(pa_context* context, const pa_server_info* info, void* self)
    {
        auto* listener = static_cast<Listener*>(self);
        finish(listener->lookup);
        if (!info || !info->default_source_name || !*info->default_source_name) {
            listener->reportMissing();
            return;
        }
        listener->lookup = pa_context_get_source_info_by_name(context, info->default_source_name,
                                                              &Listener::onSourceInfo, self);
        if (!listener->lookup)
            listener->reportMissing();
    }

    static void onSourceInfo(pa_context* context, const pa_source_info* info, int last, void* self)
    {
        auto* listener = static_cast<Listener*>(self);
        if (last) {
            const bool found = listener->stream != nullptr;
            finish(listener->lookup);
            if (!found)
                listener->reportMissing(); // a default named but not there (any more)
            return;
        }
        if (info && !listener->stream && listener->wanted)
            listener->open(context, info->sample_spec.rate,
                           QString::fromUtf8(info->description ? info->description : info->name));
    }

    static void onDescription(pa_context*, const pa_source_info* info, int last, void* self)
    {
        auto* listener = static_cast<Listener*>(self);
        if (last) {
            finish(listener->describe);
            listener->report(Status::Listening, listener->source);
            return;
        }
        if (info)
            listener->source =
                QString::fromUtf8(info->description ? info->description : info->name);
    }

    static void onEvent(pa_context* context, pa_subscription_event_type_t event, uint32_t,
                        void* self)
    {
        auto* listener = static_cast<Listener*>(self);
        const auto facility = event & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
        const auto kind = event & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
        const bool sourceCame =
            facility == PA_SUBSCRIPTION_EVENT_SOURCE && kind == PA_SUBSCRIPTION_EVENT_NEW;
        const bool defaultChanged = facility == PA_SUBSCRIPTION_EVENT_SERVER;
        if (!listener->wanted)
            return;
        if (!listener->stream) {
            if (sourceCame || defaultChanged)
                listener->listen(context);
        } else if (defaultChanged && !running(listener->lookup)) {
            // A new default source is followed even where the server leaves the stream be.
            listener->lookup =
                pa_context_get_server_info(context, &Listener::onDefaultChanged, self);
        }
    }

    static void onDefaultChanged(pa_context* context, const pa_server_info* info, void* self)
    {
        auto* listener = static_cast<Listener*>(self);
        finish(listener->lookup);
        if (!listener->wanted)
            return;
        pa_stream* current = listener->stream;
        if (!current) { // ended meanwhile, and its listen() left the finding to this query
            listener->listen(context);
            return;
        }
        if (!info || !info->default_source_name || pa_stream_get_state(current) != PA_STREAM_READY)
            return;
        const char* device = pa_stream_get_device_name(current);
        if (device && std::strcmp(device, info->default_source_name) != 0) {
            listener->end();
            listener->listen(context);
        }
    }

    // The real-time path: hands what was recorded to the detector and its newest pitch on.
    // No allocation, no lock.
    static void onRead(pa_stream* stream, size_t, void* self)
    {
        auto* listener = static_cast<Listener*>(self);
        const void* data = nullptr;
        size_t bytes = 0;
        while (pa_stream_peek(stream, &data, &bytes) == 0 && bytes > 0) {
            if (data) {
                const std::span<const float> samples(static_cast<const float*>(data),
                                                     bytes / sizeof(float));
                const std::span<const pitch::Reading> readings = listener->detector->push(samples);
                if (!readings.empty())
                    listener->handOff.publish({readings.back().frequency, readings.back().clarity});
            } else {
                listener->detector->reset(); // a hole: what was heard before it does not go on
            }
            pa_stream_drop(stream);
        }
    }

    static void onState(pa_stream* stream, void* self)
    {
        auto* listener = static_cast<Listener*>(self);
        switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY:
            listener->heardSource = true;
            listener->streamReady = true;
            listener->describeSource(stream);
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED: {
            // Ended by the server: it went away, or the source did with nowhere to move to.
            pa_context* context = pa_stream_get_context(stream);
            const bool serverThere = PA_CONTEXT_IS_GOOD(pa_context_get_state(context));
            const bool wasReady = listener->streamReady;
            listener->end();
            if (!serverThere)
                listener->report(Status::ServerGone);
            else if (!wasReady)
                listener->reportMissing(); // refused: tried again later, not in a tight loop
            else if (listener->wanted)
                listener->listen(context); // another default source, or "gone"
            break;
        }
        default:
            break;
        }
    }

    static void onMoved(pa_stream* stream, void* self)
    {
        static_cast<Listener*>(self)->describeSource(stream);
    }
};

PulseSoundCapture::PulseSoundCapture(PulseConnection& connection) : m_connection(connection) {}

PulseSoundCapture::~PulseSoundCapture()
{
    if (!m_listener)
        return;
    m_listener->owner = nullptr;
    ++m_listener->session; // queued requests now do nothing
    PulseConnection::Lock lock(m_connection);
    m_listener->release();
}

void PulseSoundCapture::prepare()
{
    if (m_listener)
        return;
    m_handOff = std::make_unique<PitchHandOff>([this](const HeardPitch& pitch) {
        if (m_status == Status::Listening && m_handlers.pitch)
            m_handlers.pitch(pitch);
    });
    m_listener = std::make_shared<Listener>(m_connection, *m_handOff, this);
    m_retry = std::make_unique<QTimer>();
    m_retry->setInterval(2000);
    QObject::connect(m_retry.get(), &QTimer::timeout, [this] { request(true); });
}

void PulseSoundCapture::start(Handlers handlers)
{
    prepare();
    m_handlers = std::move(handlers);
    m_status = Status::Starting;
    if (m_handlers.status)
        m_handlers.status(m_status, {});
    m_retry->start();
    request(true);
}

void PulseSoundCapture::stop()
{
    m_handlers = {};
    m_status = Status::Stopped;
    if (!m_listener)
        return;
    m_retry->stop();
    m_handOff->clear();
    request(false);
}

void PulseSoundCapture::request(bool listen)
{
    const quint64 number = ++m_listener->session;
    m_connection.submit([listener = m_listener, number, listen](pa_context* context) {
        if (number != listener->session.load())
            return;
        if (listen) {
            listener->wanted = true;
            listener->listen(context);
        } else {
            listener->stop();
        }
    });
}

void PulseSoundCapture::statusArrived(quint64 session, Status status, const QString& source)
{
    if (session != m_listener->session.load() || m_status == Status::Stopped)
        return;
    // Tried again every so often until it listens: a server that comes back is found so.
    if (status == Status::Listening)
        m_retry->stop();
    else if (!m_retry->isActive())
        m_retry->start();
    if (status == m_status && status != Status::Listening)
        return;
    m_status = status;
    if (m_handlers.status)
        m_handlers.status(status, source);
}

} // namespace sonaveld
