// The page's side of the browser build's drivers (sdl/*.c call these
// through Module.g3web): the canvas and its integer scale, the queue of
// key events, Web Audio, the first gamepad. Sound starts on the player's
// first key or click, since browsers keep it off until then.
Module.g3web = (function () {
  var canvas = null;
  var context = null;
  var image = null;
  var keys = [];
  var audio = null;
  // Buffers played, and how many of them held sound: for the tests.
  var sound = { rate: 0, buffers: 0, loud: 0 };

  function theCanvas() {
    if (!canvas) {
      canvas = Module.canvas;
      context = canvas.getContext('2d', { alpha: false });
    }
    return canvas;
  }

  // The largest whole multiple of the picture that fits the space the page
  // gives it, at least 1: crisp pixels at any window size.
  function fit() {
    var c = theCanvas();
    var box = c.parentElement.getBoundingClientRect();
    var scale = Math.floor(Math.min(box.width / c.width, (window.innerHeight - box.top) / c.height));
    scale = Math.max(1, scale);
    c.style.width = c.width * scale + 'px';
    c.style.height = c.height * scale + 'px';
  }

  function canvasSize(w, h) {
    var c = theCanvas();
    c.width = w;
    c.height = h;
    image = null;
    fit();
  }

  function canvasPut(rgba, x, y, w, h) {
    theCanvas();
    if (!image || image.width !== w || image.height !== h) image = context.createImageData(w, h);
    image.data.set(rgba);
    context.putImageData(image, x, y);
  }

  function startSound() {
    if (audio && audio.context.state !== 'running') audio.context.resume();
  }

  // Keys the browser would act on itself (scrolling, search) are the
  // game's; reloading, the developer tools and shortcuts stay the browser's.
  function isBrowserKey(e) {
    return e.ctrlKey && e.code !== 'ControlLeft' && e.code !== 'ControlRight' || e.metaKey || /^F\d+$/.test(e.code);
  }

  function onKey(e) {
    startSound();
    if (isBrowserKey(e)) return;
    e.preventDefault();
    if (e.repeat) return;   // the desktop game sees no repeats either
    keys.push({ code: e.code, down: e.type === 'keydown' });
  }
  window.addEventListener('keydown', onKey);
  window.addEventListener('keyup', onKey);
  window.addEventListener('mousedown', startSound);
  window.addEventListener('touchstart', startSound);
  window.addEventListener('resize', function () { if (canvas) fit(); });

  function audioOpen(freq, channels, samples) {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    var ctx;
    try {
      ctx = new Context({ sampleRate: freq });
    } catch (e) {
      ctx = new Context();
    }
    var node = ctx.createScriptProcessor(samples, 0, channels);
    node.onaudioprocess = function (ev) {
      var out = ev.outputBuffer;
      var at = Module._webAudioPull() >> 2;
      var loud = false;
      for (var c = 0; c < out.numberOfChannels; c++) {
        var ch = out.getChannelData(c);
        if (!at) {
          ch.fill(0);
          continue;
        }
        ch.set(HEAPF32.subarray(at + c * out.length, at + (c + 1) * out.length));
        for (var i = 0; i < ch.length && !loud; i++) loud = ch[i] !== 0;
      }
      sound.buffers++;
      if (loud) sound.loud++;
    };
    node.connect(ctx.destination);
    audio = { context: ctx, node: node };
    sound.rate = ctx.sampleRate;
    return ctx.sampleRate;
  }

  function audioClose() {
    if (!audio) return;
    audio.node.disconnect();
    audio.context.close();
    audio = null;
  }

  // The first pad's state into the module's memory (buttons as 32-bit
  // ints, axes as doubles, both given as indices into their views).
  function readPad(buttons, nbuttons, axes, naxes) {
    var pads = navigator.getGamepads ? navigator.getGamepads() : [];
    var pad = null;
    for (var i = 0; i < pads.length && !pad; i++) if (pads[i] && pads[i].connected) pad = pads[i];
    if (!pad) return 0;
    for (var b = 0; b < nbuttons; b++) HEAP32[buttons + b] = pad.buttons[b] && pad.buttons[b].pressed ? 1 : 0;
    for (var a = 0; a < naxes; a++) HEAPF64[axes + a] = pad.axes[a] || 0;
    return 1;
  }

  // The game ended (EXIT in the title menu): only a reload starts it again.
  function closed() {
    var line = document.getElementById('status');
    if (line) line.textContent = 'The game has ended. Reload the page to play again.';
  }

  return {
    keys: keys,
    sound: sound,
    canvasSize: canvasSize,
    canvasPut: canvasPut,
    audioOpen: audioOpen,
    audioClose: audioClose,
    readPad: readPad,
    closed: closed,
  };
})();
