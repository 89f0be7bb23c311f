// The frame benchmark (bench/frames.cpp) of the browser build, run in
// headless Chromium: its output lines, as the native program prints them.
//   G3_WEB_NPM=build-web/npm node bench/web-frames.mjs build-web
import { startBrowser } from '../tests/web/browser.mjs';
import { serve } from '../web/serve.mjs';

const { server, url } = await serve(process.argv[2] || 'build-web');
const chromium = await startBrowser();
try {
  const page = await chromium.browser.newPage();
  const lines = [];
  let timer;
  const finished = new Promise((ok, fail) => {
    page.on('console', (m) => {
      lines.push(m.text());
      if (m.type() === 'error') fail(new Error(m.text()));
      const at = lines.indexOf('every level');
      if (at >= 0 && lines.length >= at + 4) ok();
    });
    page.on('pageerror', fail);
    timer = setTimeout(() => fail(new Error('the benchmark did not finish in 5 minutes')), 300000);
  });
  await page.goto(url + 'bench.html');
  await finished.finally(() => clearTimeout(timer));
  // The clock of a page that is not cross-origin isolated is coarse.
  const isolated = await page.evaluate(() => crossOriginIsolated);
  if (!isolated) throw new Error('the benchmark page is not cross-origin isolated: its clock is too coarse');
  console.log(lines.join('\n'));
} finally {
  await chromium.close();
  server.close();
}
