/* The audio driver of the browser build: no thread; the page's Web Audio
   node asks for one buffer at a time (webAudioPull), which runs SDL's
   callback, the game's mixer, right there. Nothing plays until the page
   resumes its audio context on the player's first key or click. */
#include <emscripten.h>

#include "SDL_config.h"
#include "SDL_audio.h"
#include "SDL_audio_c.h"
#include "SDL_sysaudio.h"

/* SDL's driver headers leave this to every driver. */
#define _THIS SDL_AudioDevice *_this
#define WEBAUD_DRIVER_NAME "web"

struct SDL_PrivateAudioData {
    Sint16 *mix;    /* one buffer of the callback: frames x channels */
    float *planar;  /* the same as Web Audio wants it: channel after channel */
    int locked;     /* 0/1: the game holds SDL_LockAudio */
};

/* Opens the page's audio at freq with channels and a node of samples
   frames; returns the rate the browser runs at, 0 when it has no audio. */
EM_JS(int, webAudioOpen, (int freq, int channels, int samples), {
    return Module.g3web.audioOpen(freq, channels, samples);
});
EM_JS(void, webAudioClose, (void), { Module.g3web.audioClose(); });

static int WEBAUD_Available(void) { return 1; }

static void WEBAUD_CloseAudio(_THIS)
{
    webAudioClose();
    SDL_free(_this->hidden->mix);
    SDL_free(_this->hidden->planar);
    _this->hidden->mix = NULL;
    _this->hidden->planar = NULL;
}

static int WEBAUD_OpenAudio(_THIS, SDL_AudioSpec *spec)
{
    int rate;
    spec->format = AUDIO_S16LSB;
    if (spec->channels > 2) spec->channels = 2;
    rate = webAudioOpen(spec->freq, spec->channels, spec->samples);
    if (rate <= 0) {
        SDL_SetError("The browser offers no audio");
        return -1;
    }
    spec->freq = rate;
    SDL_CalculateAudioSpec(spec);
    _this->hidden->mix = SDL_malloc(spec->size);
    _this->hidden->planar = SDL_malloc(spec->samples * spec->channels * sizeof(float));
    if (!_this->hidden->mix || !_this->hidden->planar) {
        WEBAUD_CloseAudio(_this);
        SDL_OutOfMemory();
        return -1;
    }
    /* 1: SDL starts no thread of its own for this driver. */
    return 1;
}

static void WEBAUD_LockAudio(_THIS) { _this->hidden->locked = 1; }
static void WEBAUD_UnlockAudio(_THIS) { _this->hidden->locked = 0; }

/* One buffer for the page: a callback's frames of every channel, as
   floats channel after channel; silence while paused or locked. */
EMSCRIPTEN_KEEPALIVE float *webAudioPull(void)
{
    SDL_AudioDevice *audio = current_audio;
    struct SDL_PrivateAudioData *d;
    int frames, channels, c, i;
    if (!audio || !audio->hidden || !audio->hidden->mix) return NULL;
    d = audio->hidden;
    frames = audio->spec.samples;
    channels = audio->spec.channels;
    SDL_memset(d->mix, audio->spec.silence, audio->spec.size);
    if (audio->enabled && !audio->paused && !d->locked) audio->spec.callback(audio->spec.userdata, (Uint8 *)d->mix, audio->spec.size);
    for (c = 0; c < channels; c++)
        for (i = 0; i < frames; i++) d->planar[c * frames + i] = d->mix[i * channels + c] / 32768.0f;
    return d->planar;
}

static void WEBAUD_DeleteDevice(SDL_AudioDevice *device)
{
    SDL_free(device->hidden);
    SDL_free(device);
}

static SDL_AudioDevice *WEBAUD_CreateDevice(int devindex)
{
    SDL_AudioDevice *device = SDL_malloc(sizeof(SDL_AudioDevice));
    if (device) {
        SDL_memset(device, 0, sizeof *device);
        device->hidden = SDL_malloc(sizeof *device->hidden);
    }
    if (!device || !device->hidden) {
        SDL_OutOfMemory();
        SDL_free(device);
        return NULL;
    }
    SDL_memset(device->hidden, 0, sizeof *device->hidden);
    device->OpenAudio = WEBAUD_OpenAudio;
    device->CloseAudio = WEBAUD_CloseAudio;
    device->LockAudio = WEBAUD_LockAudio;
    device->UnlockAudio = WEBAUD_UnlockAudio;
    device->free = WEBAUD_DeleteDevice;
    return device;
}

AudioBootStrap WEBAUD_bootstrap = {WEBAUD_DRIVER_NAME, "Web Audio", WEBAUD_Available, WEBAUD_CreateDevice};
