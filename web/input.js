// Presses on the game window as the core's events: the mouse's left and
// right buttons on a card, a tap or a pen as a left press, clicks on the two
// label buttons; a click that gives a control the focus tells the core so.

// The card's mouse-down reports 1 for left, 2 for right, 4 for the middle.
export function buttonOf(event) {
  return { 0: 1, 2: 2, 1: 4 }[event.button] ?? 0;
}

export function wireGameInput(game, { cardPressed, label1Clicked, lblmotoClicked, pointerDown, focusTaken }) {
  game.board.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'touch' && !event.isPrimary) return;
    pointerDown();
    const card = event.target.closest('.card');
    if (!card || !game.board.contains(card)) return;
    // No text selection, no focus ring from the mouse, no emulated mouse events.
    event.preventDefault();
    cardPressed(Number(card.dataset.card), buttonOf(event));
  });
  game.board.addEventListener('focusin', (event) => {
    const taken = game.holderOf(event.target);
    const focus = game.core.scene.focus;
    if (taken && (taken.holder !== focus.holder || taken.card !== focus.card)) focusTaken(taken.holder, taken.card);
  });
  // The board has no context menu: the right button is the game's.
  game.element.addEventListener('contextmenu', (event) => event.preventDefault());
  game.label1.addEventListener('click', label1Clicked);
  game.lblmoto.addEventListener('click', lblmotoClicked);
  // A press beside a label button, on its press area, is the button's, as
  // though on its box: it takes the focus as a click does, then the click.
  for (const [label, clicked] of [[game.label1, label1Clicked], [game.lblmoto, lblmotoClicked]]) {
    const area = game.pressAreaOf(label);
    area.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      if (label.hasAttribute('tabindex')) label.focus({ preventScroll: true });
    });
    area.addEventListener('click', clicked);
  }
}
