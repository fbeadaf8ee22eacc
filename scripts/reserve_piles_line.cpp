// Finds a winning line for Gloaming with every card known: the top cards of the open reserves go home
// or onto N piles whose top cards go only home. Prints the line in kavelund-play's move notation. A
// developer tool: the lines it finds are kept as test data (tests/tools/play/wins) and replayed by the
// tests through the real engine.
//
//   g++ -O2 -std=c++20 -o /tmp/reserve_piles_line scripts/reserve_piles_line.cpp
//   kavelund-play deal --game <id> --number <n> | sed -n 60,62p |          # the reserves, top card last
//     while read -r l; do for ((k=0;k<${#l};k+=4)); do printf "%d " $((10#${l:k:3})); done; echo; done |
//     /tmp/reserve_piles_line 5 2000000
//
// Depth-first; cards that can go home go at once, and a position is dropped when a pile holds a card
// above one that must go home first.

#include <cstdio>
#include <cstdlib>
#include <vector>
#include <string>
#include <unordered_set>
#include <algorithm>
#include <iostream>
#include <sstream>
using namespace std;
int H; vector<vector<int>> res, hold; int found[4], destOf[4], nDest; vector<string> moves; long nodes, limit; unordered_set<string> seen;
static int rk(int c){return (c-1)%13+1;} static int st(int c){return (c-1)/13;}
bool deadlock(){
  static int state[53]; static vector<int> adj[53];
  for(int c=1;c<=52;c++){adj[c].clear();state[c]=0;}
  for(int c=1;c<=52;c++){ if(rk(c)<=found[st(c)]) {state[c]=2;continue;} if(rk(c)<13) adj[c].push_back(c+1);}
  for(auto&p:hold) for(size_t k=1;k<p.size();k++) adj[p[k]].push_back(p[k-1]);
  for(int s=1;s<=52;s++){ if(state[s])continue; vector<pair<int,size_t>> stk{{s,0}}; state[s]=1;
    while(!stk.empty()){auto&[u,i]=stk.back(); if(i<adj[u].size()){int v=adj[u][i++]; if(state[v]==1) return true; if(!state[v]){state[v]=1;stk.push_back({v,0});}} else {state[u]=2;stk.pop_back();}}}
  return false;
}
struct Done{vector<int>*p; int c,s; bool nd;};
string nm(char k,int i){char b[16]; snprintf(b,16,k=='R'?"Appogg%02d":"Fila%02d",i+1); return b;}
void goHome(vector<int>&p,const string&from,vector<Done>&d){int c=p.back(); bool nd=destOf[st(c)]==0; if(nd) destOf[st(c)]=++nDest; found[st(c)]++; p.pop_back(); char b[64]; snprintf(b,64,"%03d@%s->Dest%02d",c,from.c_str(),destOf[st(c)]); moves.push_back(b); d.push_back({&p,c,st(c),nd});}
vector<Done> settle(){ vector<Done> d; bool m=true; while(m){m=false;
  for(int i=0;i<(int)res.size();i++) if(!res[i].empty()&&found[st(res[i].back())]==rk(res[i].back())-1){goHome(res[i],nm('R',i),d);m=true;}
  for(int i=0;i<H;i++) if(!hold[i].empty()&&found[st(hold[i].back())]==rk(hold[i].back())-1){goHome(hold[i],nm('F',i),d);m=true;} } return d; }
void undo(vector<Done>&d){ for(auto it=d.rbegin();it!=d.rend();++it){found[it->s]--; it->p->push_back(it->c); moves.pop_back(); if(it->nd){destOf[it->s]=0;nDest--;}} }
bool rec(){
  if(++nodes>limit) return false;
  int t=0; for(int s=0;s<4;s++)t+=found[s]; if(t==52) return true;
  if(deadlock()) return false;
  string key; for(auto&r:res) key+=char(r.size()); key+='#'; { vector<string> ps; for(auto&p:hold){string s; for(int c:p) s+=char(c); ps.push_back(s);} sort(ps.begin(),ps.end()); for(auto&s:ps){key+=s;key+='|';} }
  if(!seen.insert(key).second) return false;
  vector<tuple<int,int,int>> opts;
  for(int r=0;r<(int)res.size();r++){ if(res[r].empty()) continue; int c=res[r].back(); bool te=false;
    for(int p=0;p<H;p++){ int score; if(hold[p].empty()){ if(te) continue; te=true; score=20; } else { int x=hold[p].back();
        if(st(x)==st(c)) score = rk(x)>rk(c)? 100-(rk(x)-rk(c)) : -1000; else score = rk(x)>rk(c)? 50-(rk(x)-rk(c)) : -(rk(c)-rk(x)); }
      // prefer freeing cards close to going home
      int below = res[r].size()>1? res[r][res[r].size()-2]:0; if(below && found[st(below)]>=rk(below)-2) score+=40;
      opts.push_back({-score,r,p}); } }
  sort(opts.begin(),opts.end());
  for(auto [s,r,p]:opts){ int c=res[r].back(); res[r].pop_back(); hold[p].push_back(c); char b[64]; snprintf(b,64,"%03d@Appogg%02d->Fila%02d",c,r+1,p+1); moves.push_back(b);
    auto d=settle(); if(rec()) return true; undo(d); moves.pop_back(); hold[p].pop_back(); res[r].push_back(c); }
  return false;
}
int main(int argc,char**argv){ H=atoi(argv[1]); limit=atol(argv[2]); string line; while(getline(cin,line)){ if(line.empty()) continue; vector<int> v; istringstream is(line); int c; while(is>>c) v.push_back(c); res.push_back(v);} 
  hold.assign(H,{}); auto d0=settle(); if(rec()){ for(auto&m:moves) puts(m.c_str()); return 0;} fprintf(stderr,"none nodes %ld\n",nodes); return 1; }
