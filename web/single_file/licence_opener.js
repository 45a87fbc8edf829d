// The single page's link to the licences: it carries the licence page and
// opens it in a new tab, as the served site's link opens its own file.
(function () {
  var link = document.querySelector('#licences a');
  link.addEventListener('click', function (event) {
    var opened = window.open('', '_blank');
    if (!opened) return;
    event.preventDefault();
    var html = JSON.parse(document.getElementById('licence-page').textContent);
    // Its link back to the game leads to this page.
    var base = '<base href="' + location.href.replace(/#.*$/, '').replace(/&/g, '&amp;').replace(/"/g, '&quot;') + '">';
    opened.document.open();
    opened.document.write(html.replace('<head>', '<head>\n' + base));
    opened.document.close();
  });
})();
