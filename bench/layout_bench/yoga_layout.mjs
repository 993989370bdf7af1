// Lays the benchmark's trees out with the yoga-layout npm package, the reference the layout bench
// compares against. Usage: node yoga_layout.mjs <yoga-layout entry file> <tree file>...
// Each tree file holds one node per line: "parent dir wrap width height grow shrink basis padding gap
// absolute left top right bottom" (NaN for auto). Prints "<tree file> <incremental> <rebuild> <full>" per
// tree, in nodes per ms, each the median of three timed runs after a warm-up: calculateLayout alone on a
// built tree with the root width alternating (yoga's cache keeps whatever that leaves unchanged);
// building, laying out and freeing the tree (a frame of a tree rebuilt every frame); and touching every
// node's style so all of it is dirty, then laying out (a full re-layout of a kept tree).
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';

const [entry, ...trees] = process.argv.slice(2);
const Yoga = (await import(pathToFileURL(entry).href)).default;
const { Direction, FlexDirection, Wrap, Edge, Gutter, PositionType } = await import(pathToFileURL(entry).href);

const config = Yoga.Config.create();
config.setUseWebDefaults(true);

function parse(file) {
  return readFileSync(file, 'utf8').trim().split('\n').map((line) => line.split(' ').map(Number));
}

function build(rows) {
  const nodes = [];
  const childCount = [];
  for (const row of rows) {
    const [parent, dir, wrap, width, height, grow, shrink, basis, padding, gap, absolute, left, top, right, bottom] = row;
    const n = Yoga.Node.create(config);
    n.setFlexDirection(dir === 1 ? FlexDirection.Column : FlexDirection.Row);
    if (wrap) n.setFlexWrap(Wrap.Wrap);
    if (!Number.isNaN(width)) n.setWidth(width);
    if (!Number.isNaN(height)) n.setHeight(height);
    n.setFlexGrow(grow);
    n.setFlexShrink(shrink);
    if (!Number.isNaN(basis)) n.setFlexBasis(basis);
    if (padding) n.setPadding(Edge.All, padding);
    if (gap) n.setGap(Gutter.All, gap);
    if (absolute) n.setPositionType(PositionType.Absolute);
    if (!Number.isNaN(left)) n.setPosition(Edge.Left, left);
    if (!Number.isNaN(top)) n.setPosition(Edge.Top, top);
    if (!Number.isNaN(right)) n.setPosition(Edge.Right, right);
    if (!Number.isNaN(bottom)) n.setPosition(Edge.Bottom, bottom);
    nodes.push(n);
    childCount.push(0);
    if (parent >= 0) {
      nodes[parent].insertChild(n, childCount[parent]++);
    }
  }
  return nodes;
}

function rate(pass, nodeCount) {
  for (let i = 0; i < 3; ++i) pass();
  const runs = [];
  for (let repetition = 0; repetition < 3; ++repetition) {
    let passes = 0;
    const start = performance.now();
    let elapsed = 0;
    do {
      pass();
      ++passes;
      elapsed = performance.now() - start;
    } while (elapsed < 200 || passes < 3);
    runs.push((nodeCount * passes) / elapsed);
  }
  runs.sort((a, b) => a - b);
  return runs[1];
}

for (const file of trees) {
  const rows = parse(file);
  const nodes = build(rows);
  const root = nodes[0];
  let flip = false;
  const incremental = rate(() => {
    flip = !flip;
    root.calculateLayout(flip ? 1000 : 1001, undefined, Direction.LTR);
  }, nodes.length);
  const full = rate(() => {
    flip = !flip;
    // A margin change far below a pixel dirties every node without changing the result.
    for (const n of nodes) n.setMargin(Edge.Right, flip ? 0.001 : 0);
    root.calculateLayout(flip ? 1000 : 1001, undefined, Direction.LTR);
  }, nodes.length);
  root.freeRecursive();
  const rebuild = rate(() => {
    flip = !flip;
    const fresh = build(rows);
    fresh[0].calculateLayout(flip ? 1000 : 1001, undefined, Direction.LTR);
    fresh[0].freeRecursive();
  }, rows.length);
  console.log(`${file} ${incremental} ${rebuild} ${full}`);
}
