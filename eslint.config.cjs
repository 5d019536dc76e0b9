// ESLint's settings for the JavaScript of the web page, its browser tests
// and its benchmark: the recommended checks and one style for all of it.
// CI runs it (.ci/run) with ESLint from web/package-lock.json.
'use strict';
const js = require('@eslint/js');
const globals = require('globals');

// The page's scripts share the page's globals: what one script defines for
// the others, and what the program's loader defines.
const pageGlobals = {
  Module: 'writable',
  quillonTerm: 'writable',
  keyBytes: 'readonly',
  consoleColours: 'readonly',
  Terminal: 'readonly',
  QuillonScorm: 'writable',
  QuillonStudentName: 'writable',
  QuillonReader: 'writable',
  QuillonScreenLook: 'writable',
  QuillonKeysBar: 'writable'
};

module.exports = [
  { ignores: ['build*/**', '**/node_modules/**'] },
  js.configs.recommended,
  {
    files: ['web/*.js'],
    ignores: ['web/serve.js', 'web/scorm_package.js'],
    languageOptions: { sourceType: 'script', globals: { ...globals.browser, ...pageGlobals } }
  },
  {
    // The script that defines the globals the others share.
    files: ['web/page.js'],
    rules: { 'no-redeclare': ['error', { builtinGlobals: false }] }
  },
  {
    // Node's programs; the tests' callbacks also run in the page (and the
    // learning platform's page, with scorm-again's run-time).
    files: ['web/serve.js', 'web/scorm_package.js', 'tests/web/**/*.js', 'bench/**/*.js'],
    languageOptions: {
      sourceType: 'commonjs',
      globals: { ...globals.node, ...globals.browser, ...pageGlobals, Scorm12API: 'readonly', Scorm2004API: 'readonly' }
    }
  },
  {
    rules: {
      eqeqeq: ['error', 'always'],
      curly: ['error', 'multi-line'],
      'prefer-const': 'error',
      'no-unused-vars': ['error', { args: 'after-used', caughtErrors: 'none' }],
      'no-implicit-globals': 'off'
    }
  }
];
