// The SCORM packages in a learning platform, as scorm-again's run-time API
// plays one in a page that frames the unzipped package: for SCORM 1.2 and
// 2004, two topics played, then what the platform holds (the learner's name
// as the results' user, an objective per topic, an interaction per visit,
// the overall score, completion, the session time, the suspend data); then
// the package launched again on that data in a browser of its own storage:
// the settings and the topic last used are back, and a topic played again
// takes its objective's place and counts the earlier objectives in the
// overall score.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const { Platform, Screen } = require('./scorm_support.js');

let platform;
before(async () => {
  platform = await Platform.open();
});
after(async () => {
  await platform.close();
});

// The objectives as the platform gives them back, topic 1's as if an
// earlier session had left it at 50 %: the overall score is then told apart
// from the last topic's.
function earlier(objectives) {
  const back = JSON.parse(JSON.stringify(objectives));
  back[0].score.raw = '50';
  if (back[0].score.scaled !== undefined) back[0].score.scaled = '0.5';
  return back;
}

const editions = [
  {
    edition: '12', api: 'API', constructor: 'Scorm12API', version: '1.2',
    learner: (name) => ({ core: { student_id: 's1', student_name: name } }),
    resumed: (cmi) => ({
      core: { student_id: 's1', student_name: cmi.core.student_name, entry: 'resume', lesson_status: cmi.core.lesson_status },
      suspend_data: cmi.suspend_data, objectives: earlier(cmi.objectives), interactions: cmi.interactions
    }),
    name: (cmi) => cmi.core.student_name,
    status: (cmi) => cmi.core.lesson_status,
    score: (cmi) => cmi.core.score,
    sessionTime: (cmi) => cmi.core.session_time,
    exit: (cmi) => cmi.core.exit,
    time: /^\d{2,4}:\d{2}:\d{2}(\.\d{1,2})?$/,
    response: 'student_response'
  },
  {
    edition: '2004', api: 'API_1484_11', constructor: 'Scorm2004API', version: '2004',
    learner: (name) => ({ learner_id: 's1', learner_name: name }),
    resumed: (cmi) => ({
      learner_id: 's1', learner_name: cmi.learner_name, entry: 'resume', completion_status: cmi.completion_status,
      suspend_data: cmi.suspend_data, objectives: earlier(cmi.objectives), interactions: cmi.interactions
    }),
    name: (cmi) => cmi.learner_name,
    status: (cmi) => cmi.completion_status,
    score: (cmi) => cmi.score,
    sessionTime: (cmi) => cmi.session_time,
    exit: (cmi) => cmi.exit,
    time: /^PT\d+H\d+M\d+S$/,
    response: 'learner_response'
  }
];

// The platform's page with the package in its frame, the API made from
// `cmi` as a platform's player makes it; the suite's screen in the frame.
async function launch(e, cmi) {
  const page = await platform.newPage();
  await page.goto(`${platform.base}platform.html`);
  await page.evaluate((name, make, data, edition) => {
    const api = new window[make]({ logLevel: 5 });
    api.loadFromJSON(data);
    window[name] = api;
    document.getElementById('sco').src = `scorm${edition}/index.html`;
  }, e.api, e.constructor, cmi, e.edition);
  let frame;
  for (let tries = 0; !frame && tries < 400; ++tries) {
    frame = page.frames().find((f) => f.url().includes(`/scorm${e.edition}/index.html`));
    if (!frame) await new Promise((r) => setTimeout(r, 25));
  }
  assert.ok(frame, 'the package is in the frame');
  const screen = new Screen(frame, page);
  await screen.waitFor('Main Menu');
  await screen.focus();
  return { page, frame, screen };
}

// What the platform holds, as scorm-again gives it to the platform's server.
function platformData(page, e) {
  return page.evaluate((name) => JSON.parse(JSON.stringify(window[name].renderCMIToJSONObject())).cmi, e.api);
}

// One problem answered (right or wrong), then Esc: the final score.
async function playTopic(screen) {
  await screen.waitFor('to continue');
  await screen.press('Enter');
  const problem = await screen.waitFor('Esc-End');
  await screen.type(problem.some((row) => row.includes('(1-4)')) ? '1' : '7');
  await screen.press('Enter');
  await screen.waitFor(/Your answer is correct\.|Correct answer is/);
  await screen.waitFor('to continue');  // keys typed during the answer sound are dropped
  await screen.press('Escape');
  const score = await screen.waitFor('Number answered:');
  const row = score.find((r) => r.includes('Score:'));
  return Number(row.split('Score:')[1].trim().split(/\s+/)[0]);
}

for (const e of editions) {
  test(`SCORM ${e.version}: two topics reach the platform, and the settings come back from it`, async () => {
    const name = 'Lovelace, Ada';
    const first = await launch(e, e.learner(name));
    const { page, frame, screen } = first;
    assert.strictEqual(await frame.evaluate(() => window.quillonScorm && window.quillonScorm.version), e.version);
    assert.strictEqual(await frame.$('#student-name'), null, 'no name asked under a platform');

    // A setting: the time limit.
    await screen.type('7');
    await screen.waitFor('Time limit');
    await screen.type('9');
    await screen.waitFor('New time limit');
    await screen.type('45');
    await screen.press('Enter');
    await screen.waitFor('45 seconds');
    await screen.press('Escape');
    await screen.waitFor('Main Menu');

    // Geometry, topic 1, then from its topic menu topic 2.
    await screen.type('6');
    const percent1 = await playTopic(screen);
    await screen.press('Enter');
    const menu = await screen.waitFor('Type selection number:');
    const topic2 = menu.find((r) => /^\s*2 /.test(r)).trim().slice(2).trim();
    await screen.type('2');
    const percent2 = await playTopic(screen);
    await screen.press('F10');
    await screen.waitFor('Main Menu');

    let cmi = await platformData(page, e);
    const objectives = Object.values(cmi.objectives);
    assert.deepStrictEqual(objectives.map((o) => o.id), ['geometry-drills-topic-1', 'geometry-drills-topic-2']);
    assert.deepStrictEqual(objectives.map((o) => Number(o.score.raw)), [percent1, percent2]);
    for (const o of objectives) {
      assert.strictEqual(Number(o.score.min), 0);
      assert.strictEqual(Number(o.score.max), 100);
      if (e.version === '2004') assert.strictEqual(Number(o.score.scaled), Number(o.score.raw) / 100);
    }
    const interactions = Object.values(cmi.interactions);
    assert.strictEqual(interactions.length, 2);
    interactions.forEach((interaction, i) => {
      assert.strictEqual(interaction.objectives[0].id, objectives[i].id);
      assert.strictEqual(interaction[e.response], `1 answered, ${[percent1, percent2][i] / 100} correct`);
      assert.strictEqual(Number(interaction.result), [percent1, percent2][i]);
      assert.match(interaction.latency, e.time);
    });
    assert.strictEqual(Number(e.score(cmi).raw), Math.round((percent1 + percent2) / 2));
    assert.strictEqual(e.status(cmi), 'completed');
    assert.match(JSON.parse(cmi.suspend_data).files.settings, /^time_limit=45$/m);

    // The results' user is the learner, and the results screen says so.
    await screen.type('8');
    const results = await screen.waitFor('Results of');
    assert.ok(results.some((r) => r.includes('Results of Lovelace, Ada')), results.join('\n'));
    await screen.press('Escape');
    await screen.waitFor('Main Menu');
    const csv = await frame.evaluate(() => Module.UTF8ToString(Module._quillon_results_csv()));
    const lines = csv.trim().split('\n');
    assert.strictEqual(lines.length, 3);
    for (const line of lines.slice(1)) assert.ok(line.includes(',"Lovelace, Ada",geometry-drills,'), line);

    // The page goes: the session ends, with its time and "suspend".
    await page.evaluate(() => { document.getElementById('sco').src = 'about:blank'; });
    for (let tries = 0; tries < 200; ++tries) {
      if (await page.evaluate((api) => window[api].isTerminated(), e.api)) break;
      await new Promise((r) => setTimeout(r, 25));
    }
    assert.ok(await page.evaluate((api) => window[api].isTerminated(), e.api), 'the session ended');
    cmi = await platformData(page, e);
    assert.match(e.sessionTime(cmi) || '', e.time);
    assert.strictEqual(e.exit(cmi), 'suspend');
    assert.strictEqual(e.name(cmi), name);
    // The settings and the topic last used, which the main menu noted after
    // the last topic's report.
    const kept = JSON.parse(cmi.suspend_data).files;
    assert.match(kept.settings, /^time_limit=45$/m);
    assert.match(kept.state, /^geometry-drills=2$/m);
    assert.deepStrictEqual(page.quillonErrors, []);
    await page.browserContext().close();

    // Launched again on what the platform kept, in a browser that has none
    // of it: the time limit and the topic last used are the platform's.
    const again = await launch(e, e.resumed(cmi));
    await again.screen.type('7');
    const settings = await again.screen.waitFor('Time limit');
    assert.match(settings.find((r) => r.includes('Time limit')), /45 seconds/);
    await again.screen.press('Escape');
    await again.screen.waitFor('Main Menu');
    await again.screen.type('6');
    const title = await again.screen.waitFor('to continue');
    assert.ok(title.some((r) => r.includes(topic2)), `the title screen of "${topic2}":\n${title.join('\n')}`);

    // Topic 2 again: its objective is the one there, the visit a third
    // interaction, the overall score the mean with topic 1's 50 %.
    const percent3 = await playTopic(again.screen);
    const resumed = await platformData(again.page, e);
    const objectivesAgain = Object.values(resumed.objectives);
    assert.deepStrictEqual(objectivesAgain.map((o) => o.id), ['geometry-drills-topic-1', 'geometry-drills-topic-2']);
    assert.deepStrictEqual(objectivesAgain.map((o) => Number(o.score.raw)), [50, percent3]);
    assert.strictEqual(Object.keys(resumed.interactions).length, 3);
    assert.strictEqual(resumed.interactions[2].objectives[0].id, 'geometry-drills-topic-2');
    assert.strictEqual(Number(e.score(resumed).raw), Math.round((50 + percent3) / 2));
    assert.deepStrictEqual(again.page.quillonErrors, []);
    assert.deepStrictEqual(await again.frame.evaluate(() => window.quillonScorm.errors), []);
    await again.page.browserContext().close();
  });
}
