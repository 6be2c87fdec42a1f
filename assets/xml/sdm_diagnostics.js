// The developer's HTML score report: clicking a paragraph of an attribute highlights every
// paragraph of the same attribute on the page.
function sdmHighlight(text) {
  var paragraphs = document.getElementsByTagName("p");
  for (var i = 0; i < paragraphs.length; ++i) {
    var p = paragraphs[i];
    p.style.backgroundColor = (p.innerHTML == text) ? "#ffff80" : "";
  }
}
document.onclick = function (event) {
  var target = (event || window.event).target;
  if (target && target.tagName == "P") sdmHighlight(target.innerHTML);
};
