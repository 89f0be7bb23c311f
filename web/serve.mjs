// A static server for the browser build, on 127.0.0.1 only:
//   node serve.mjs DIR [PORT]      PORT 0 (the default) takes a free one
// It prints the page's address once it listens. The page is served
// cross-origin isolated, which gives the benchmark the browser's finest
// clock; the game itself needs nothing of it.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';
import { format } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
};

// Resolves with the listening server and its address.
export function serve(dir, port = 0) {
  const root = resolve(dir);
  const server = createServer(async (req, res) => {
    let path;
    try {
      path = normalize(decodeURIComponent(req.url.split(/[?#]/)[0]));
    } catch {
      res.writeHead(400).end();
      return;
    }
    // A page without an icon of its own gets none rather than an error.
    if (path === '/favicon.ico') {
      res.writeHead(204).end();
      return;
    }
    const file = join(root, path === '/' ? 'index.html' : path);
    if (!file.startsWith(root + '/')) {
      res.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      res.writeHead(200, {
        'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
        'Cross-Origin-Opener-Policy': 'same-origin',
        'Cross-Origin-Embedder-Policy': 'require-corp',
        'Cache-Control': 'no-store',
      });
      res.end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  return new Promise((ok, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => {
      const url = format({ protocol: 'http', slashes: true, hostname: '127.0.0.1', port: server.address().port, pathname: '/' });
      ok({ server, url });
    });
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [dir, port] = process.argv.slice(2);
  if (!dir) {
    console.error('usage: node serve.mjs DIR [PORT]');
    process.exit(2);
  }
  const { url } = await serve(dir, Number(port || 0));
  console.log(`Glimb 3 in the browser: ${url} (Ctrl+C ends)`);
}
