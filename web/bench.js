// The frame benchmark in the browser: SDL's video driver is the page's.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () { ENV.SDL_VIDEODRIVER = 'web'; });
